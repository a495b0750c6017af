#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Graphics/Camera.h"

namespace Vornhal::UI {

/// Suits the reach of the shadows to the camera's height, for as long as it lives.
class ShadowDistanceManipulator final : public Component {
public:
    static void Describe(Type<ShadowDistanceManipulator>& type);

private:
    void Init(Camera& camera) { _cameraRoot = camera.Owner(); }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FollowCamera();

    Vector2 _minMaxElevation{};
    /// From the highest elevation, at 0, to the lowest, at 1.
    AnimationCurve _shadowDistanceCurve;
    Ref<SceneObject> _cameraRoot;
    float _initialShadowDistance = 0;
    Subscription _subscription;
};

} // namespace Vornhal::UI
