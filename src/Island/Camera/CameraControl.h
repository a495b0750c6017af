#pragma once

#include "Foundation/Pause/GamePause.h"
#include "Foundation/ViewUtilities/CameraShake.h"
#include "Island/Camera/CameraRig.h"
#include "Island/Camera/CameraSettings.h"
#include "Island/Camera/TwoFingersRecognizers.h"

namespace Vornhal::Cameras {

/// Lets two fingers pan, zoom and turn the camera, and a double tap of two put it back.
class CameraControl final : public Referable {
public:
    /// `shake` is on the camera. Only fingers that land on `touchArea` count.
    CameraControl(const CameraSettings& settings, CameraShake& shake, SceneObject& touchArea,
                  GamePause& pause);

    const CameraSettings& Settings() const { return _settings; }
    Vector3 LookAtPoint() const { return _rig.Root().Position(); }

    /// While inactive the camera neither follows fingers, nor zooms, nor turns.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }

    /// From 0, where the game begins, to 1.
    float Zoom() const { return _zoom; }
    void SetZoom(float zoom);

    /// Along the rig's own axes, in units that the sensitivity at this zoom makes metres of.
    void PanCamera(float x, float y);

    /// As near to a point of the ground as the perimeter allows.
    void MoveLookAtPoint(Vector3 point);
    void RotateCamera(float degrees);

    /// Makes the present pose the one that a double tap and `ResetWithAnimation` return to.
    void SaveGameplayProfile() { _gameplayProfile = _rig.Capture(); }

    /// Back to the pose that the rig had when the game scene opened.
    void Reset();

    /// Glides to the gameplay pose, and is inactive until it is there.
    void ResetWithAnimation();

    Event<> NotifyInteractionStarted;
    Event<> NotifyInteractionEnded;

private:
    /// How things stood when the two fingers landed.
    struct Grip {
        float Distance, Angle, Zoom, Rotation;
    };

    void OnTwoFingersGesture();
    void OnTwoFingersTap();
    void FollowTwist();
    void FollowPan();
    void FollowPinch();
    void SetRotation(float degrees);
    void SnapTo(const CameraTransformProfile& profile);
    Routine GlideToGameplayProfile();

    const CameraSettings& _settings;
    CameraShake& _shake;
    GamePause& _pause;
    CameraRig _rig;
    CameraTransformProfile _menuProfile = _rig.Capture();
    CameraTransformProfile _gameplayProfile = _menuProfile;

    TwoFingersGestureRecognizer _gesture;
    TwoFingersTapGestureRecognizer _tap;
    std::optional<Grip> _grip;
    std::optional<float> _lastTapTime;
    bool _isTapping = false;

    bool _isActive = true;
    float _zoom = 0;
    float _rotation = 0;
    RoutineHandle _glide;
};

} // namespace Vornhal::Cameras
