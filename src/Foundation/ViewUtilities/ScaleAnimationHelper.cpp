/*
 * Animates an object's uniform scale as a target size times a curve, in a coroutine that the
 * dispatcher runs. Scaling up and down differ only in the curve and in the callback at the end.
 */
#include "Foundation/ViewUtilities/ScaleAnimationHelper.h"

#include "Engine/Core/Time.h"

namespace Vornhal {
namespace {

// Takes everything by value, because the coroutine outlives the call that starts it. The object
// may be destroyed during any wait, so it is tested again after each one.
Routine Scale(Ref<SceneObject> object, ScaleAnimationParams params, AnimationCurve curve) {
    if (params.Delay > 0) co_await WaitForSeconds(params.Delay);
    // With a time of 0 the loop is skipped, which also avoids dividing by it.
    for (float elapsed = 0; elapsed < params.Time && object; elapsed += Time::Delta()) {
        object->SetLocalScale(Vector3(params.TargetScale * curve.Evaluate(elapsed / params.Time)));
        co_await NextFrame();
    }
    // Frames seldom land exactly on the end, so the final scale is set here.
    if (object) object->SetLocalScale(Vector3(params.TargetScale * curve.Evaluate(1)));
}

} // namespace

void ScaleAnimationCurves::Describe(Type<ScaleAnimationCurves>& type) {
    type.Required("scaleUpCurve", &ScaleAnimationCurves::ScaleUpCurve)
        .Required("scaleDownCurve", &ScaleAnimationCurves::ScaleDownCurve);
}

void ScaleAnimationParams::Describe(Type<ScaleAnimationParams>& type) {
    type.Field("targetScale", &ScaleAnimationParams::TargetScale)
        .Field("time", &ScaleAnimationParams::Time)
        .Field("delay", &ScaleAnimationParams::Delay);
}

JobId ScaleAnimationHelper::ScaleUp(Ref<SceneObject> object, ScaleAnimationParams params) {
    return _dispatcher.Run(Scale(std::move(object), params, _curves.ScaleUpCurve));
}

JobId ScaleAnimationHelper::ScaleDown(Ref<SceneObject> object, ScaleAnimationParams params,
                                      std::function<void()> onFinish) {
    return _dispatcher.Run(Scale(std::move(object), params, _curves.ScaleDownCurve), Pausable::No,
                           [onFinish = std::move(onFinish)](JobId) {
                               if (onFinish) onFinish();
                           });
}

} // namespace Vornhal
