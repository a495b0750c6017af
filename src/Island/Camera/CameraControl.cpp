/*
 * Turns two-finger gestures into moves of a three-part rig: a twist turns the root, a pan shifts
 * it, and a pinch slides the pivot along its line of sight. When a gesture begins, a grip records
 * distance, angle, zoom and rotation; twist and pinch are measured from it, while the pan goes by
 * the movement of the focus. The active flag holds back gestures, zoom and rotation.
 * ResetWithAnimation clears it, and the end of the glide sets it again.
 */
#include "Island/Camera/CameraControl.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal::Cameras {
namespace {

/// The screen height for which the pan sensitivities keep the ground under the fingers.
constexpr float REFERENCE_SCREEN_HEIGHT = 720;

// Takes the dead zone off the size and keeps the sign, so that movement grows from nothing at the
// zone's edge instead of jumping: with a zone of 5, 8 gives 3, -8 gives -3 and 4 gives 0.
float BeyondDeadZone(float value, float deadZone) {
    return std::copysign(std::max(std::abs(value) - deadZone, 0.f), value);
}

} // namespace

CameraControl::CameraControl(const CameraSettings& settings, CameraShake& shake,
                             SceneObject& touchArea, GamePause& pause)
    : _settings(settings), _shake(shake), _pause(pause), _rig(shake.Owner()) {
    _gesture.StateUpdated.Subscribe(this, &CameraControl::OnTwoFingersGesture).Detach();
    _tap.StateUpdated.Subscribe(this, &CameraControl::OnTwoFingersTap).Detach();
    _gesture.RestrictTo(touchArea);
    _tap.RestrictTo(touchArea);
    _tap.AllowSimultaneousExecution(_gesture);
    Use<Gestures>().Add(_gesture);
    Use<Gestures>().Add(_tap);
}

void CameraControl::SetZoom(float zoom) {
    if (!_isActive) return;
    _zoom = Math::Clamp01(zoom);

    // The pivot sinks along its line of sight, so that what is looked at stays in the middle.
    SceneObject& pivot = _rig.Pivot();
    const float height = Math::Lerp(_settings.MinZoom, _settings.MaxZoom, _zoom);
    const Vector3 sight = pivot.Forward();
    // Dividing by sight.y turns a change of height into a length along the sight: from height 20
    // to 10 with sight.y at -0.5, the pivot moves 20 units forward. The pivot must not look level,
    // as sight.y would then be 0.
    pivot.SetPosition(pivot.Position() + sight * (height - pivot.Position().y) / sight.y);
}

// Unlike SetZoom and SetRotation, this does not look at the active flag.
void CameraControl::PanCamera(float x, float y) {
    const float sensitivity =
        Math::Lerp(_settings.PanMaxSensitivity, _settings.PanMinSensitivity, _zoom);
    MoveLookAtPoint(LookAtPoint() + _rig.Root().Rotation() * Vector3(x, 0, y) * sensitivity);
}

void CameraControl::MoveLookAtPoint(Vector3 point) {
    const auto [left, near, width, depth] = _settings.PanPerimeter;
    _rig.Root().SetPosition({std::clamp(point.x, left, left + width), LookAtPoint().y,
                             std::clamp(point.z, near, near + depth)});
}

void CameraControl::RotateCamera(float degrees) {
    SetRotation(_rotation + degrees);
}

void CameraControl::Reset() {
    // A glide left running would overwrite the menu pose in its next frame.
    _glide.Stop();
    _shake.StopShaking();
    SnapTo(_menuProfile);
}

void CameraControl::ResetWithAnimation() {
    _isActive = false;
    // A second call during a glide lets the first one finish, and does not start over from a
    // half-way pose.
    if (!_glide.IsRunning()) _glide = StartRoutine(GlideToGameplayProfile());
}

/// An interaction that has begun also ends, even if the camera is switched off in between.
void CameraControl::OnTwoFingersGesture() {
    if (_gesture.State() == GestureState::Began && _isActive) {
        _grip = Grip{_gesture.TouchesDistance(), _gesture.TouchesAngle(), _zoom, _rotation};
        NotifyInteractionStarted.Raise();
    } else if (_grip && !_gesture.IsInProgress()) {
        NotifyInteractionEnded.Raise();
        _grip.reset();
    } else if (_grip && _isActive && !Use<Ui>().IsOverUi(_gesture.Focus())) {
        // The twist goes first because the pan is laid along the root's rotation, which the twist
        // may just have changed.
        FollowTwist();
        FollowPan();
        FollowPinch();
    }
}

void CameraControl::OnTwoFingersTap() {
    if (_tap.State() == GestureState::Began && _isActive) {
        const bool isDoubleTap =
            _lastTapTime && Time::Now() - *_lastTapTime < _settings.DoubleTapMaxTime;
        if (isDoubleTap) SnapTo(_gameplayProfile);
        // The time is kept after a double tap too, so a third quick tap snaps the camera again.
        _lastTapTime = Time::Now();
        _isTapping = true;
        NotifyInteractionStarted.Raise();
    } else if (std::exchange(_isTapping, false)) {
        NotifyInteractionEnded.Raise();
    }
}

void CameraControl::FollowTwist() {
    const float twist = Math::DeltaAngle(_grip->Angle, _gesture.TouchesAngle());
    if (std::abs(twist) > _settings.RotationThreshold) {
        // The turn is counted from the grip and does not add up over updates: with a threshold of
        // 10, a twist of 15 leaves the rig 5 degrees from the grip's rotation.
        SetRotation(_grip->Rotation + BeyondDeadZone(twist, _settings.RotationThreshold));
    } else {
        // Until the threshold is passed, the base keeps up with rotations set from elsewhere, so
        // that the twist starts from the present one.
        _grip->Rotation = _rotation;
    }
}

void CameraControl::FollowPan() {
    const float scale = REFERENCE_SCREEN_HEIGHT / Runtime::Current().ScreenSize.Value().y;
    const Vector2 pixels = _gesture.FocusDelta();
    // The threshold is taken off in real pixels, before the scaling. With a threshold of 2, 42
    // pixels on a screen 1440 high become 40 * 0.5 = 20.
    PanCamera(BeyondDeadZone(pixels.x, _settings.PanPixelsThreshold) * scale,
              BeyondDeadZone(pixels.y, _settings.PanPixelsThreshold) * scale);
}

void CameraControl::FollowPinch() {
    if (_grip->Distance <= 0) return;
    const float pinch =
        (1 - _gesture.TouchesDistance() / _grip->Distance) * _settings.ZoomSensitivity;
    if (std::abs(pinch) > _settings.ZoomThreshold) {
        // Spreading the fingers raises the zoom: from 100 to 150 pixels, with a sensitivity of 1
        // and a threshold of 0.1, pinch is -0.5 and the zoom ends 0.4 above the grip's.
        SetZoom(_grip->Zoom - BeyondDeadZone(pinch, _settings.ZoomThreshold));
    }
}

void CameraControl::SetRotation(float degrees) {
    if (!_isActive) return;
    _rotation = degrees;
    const Vector3 angles = Math::EulerAngles(_rig.Root().Rotation());
    _rig.Root().SetRotation(Math::Euler({angles.x, _rotation, angles.z}));
}

void CameraControl::SnapTo(const CameraTransformProfile& profile) {
    _rig.Apply(profile);
    _zoom = _rotation = 0;
    // Without this, a gesture in progress would go on from the zoom and rotation held before the
    // snap.
    if (_grip) _grip->Zoom = _grip->Rotation = 0;
}

Routine CameraControl::GlideToGameplayProfile() {
    const bool wasShaking = _shake.IsShaking();
    // The shake sits on the camera, which the blend also moves, so it rests until the glide is
    // over.
    if (wasShaking) _shake.StopShaking();

    const CameraTransformProfile start = _rig.Capture();
    const float length = _settings.ResetAnimationLength;
    for (float time = 0; time < length; time += Time::Delta()) {
        while (_pause.IsPaused()) co_await NextFrame();
        _rig.Blend(start, _gameplayProfile, _settings.ResetAnimationCurve.Evaluate(time / length));
        co_await NextFrame();
    }
    // The loop ends before the curve is read at 1, so the exact pose is set here. With a length of
    // 0 the loop is skipped and this is the whole reset.
    SnapTo(_gameplayProfile);

    _isActive = true;
    if (wasShaking) _shake.ResumeShaking();
}

} // namespace Vornhal::Cameras
