/*
 * Sets the global shadow distance from the camera's height, once at the start and then at the end
 * of each frame. Awake saves the distance it finds, and OnDestroy puts it back.
 */
#include "Screens/Hud/ShadowDistanceManipulator.h"

#include "Engine/Graphics/Light.h"

namespace Vornhal::UI {

void ShadowDistanceManipulator::Describe(Type<ShadowDistanceManipulator>& type) {
    type.Required("minMaxElevation", &ShadowDistanceManipulator::_minMaxElevation)
        .Required("shadowDistanceCurve", &ShadowDistanceManipulator::_shadowDistanceCurve)
        .Inject(&ShadowDistanceManipulator::Init);
}

void ShadowDistanceManipulator::Awake() {
    _initialShadowDistance = Use<RenderSettings>().ShadowDistance;
}

void ShadowDistanceManipulator::Start() {
    FollowCamera();
    _subscription = Runtime::Current().On(FramePhase::EndOfFrame, [this] { FollowCamera(); });
}

void ShadowDistanceManipulator::OnDestroy() {
    // The updates stop first, or a later one could overwrite the restored distance.
    _subscription.Dispose();
    Use<RenderSettings>().ShadowDistance = _initialShadowDistance;
}

void ShadowDistanceManipulator::FollowCamera() {
    // The bounds are swapped so that the result falls with height: for elevations from 10 to 50, a
    // height of 40 gives 0.25.
    const float descent =
        Math::InverseLerp(_minMaxElevation.y, _minMaxElevation.x, _cameraRoot->Position().y);
    Use<RenderSettings>().ShadowDistance = _shadowDistanceCurve.Evaluate(descent);
}

} // namespace Vornhal::UI
