#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Loop/CoroutineDispatcher.h"

namespace Vornhal {

/// Each curve runs over the times 0..1.
struct ScaleAnimationCurves {
    static void Describe(Type<ScaleAnimationCurves>& type);

    AnimationCurve ScaleUpCurve;
    AnimationCurve ScaleDownCurve;
};

struct ScaleAnimationParams {
    static void Describe(Type<ScaleAnimationParams>& type);

    float TargetScale = 1;
    float Time = 1;
    float Delay = 0;
};

/// Lets objects pop into the world and shrink out of it.
class ScaleAnimationHelper {
public:
    ScaleAnimationHelper(CoroutineDispatcher& dispatcher, const ScaleAnimationCurves& curves)
        : _dispatcher(dispatcher), _curves(curves) {}

    JobId ScaleUp(Ref<SceneObject> object, ScaleAnimationParams params);

    /// `onFinish` is also called when the object is destroyed on the way.
    JobId ScaleDown(Ref<SceneObject> object, ScaleAnimationParams params,
                    std::function<void()> onFinish = {});

private:
    CoroutineDispatcher& _dispatcher;
    const ScaleAnimationCurves& _curves;
};

} // namespace Vornhal
