/*
 * Runs a tour in three steps: a wait, a glide to the default point and zoom, and then a turn
 * without end. The camera's interaction events steer it: a start stops the routines and raises a
 * count, and an end lowers the count and begins a new tour once it is back at 0. The camera is
 * moved through CameraControl, so its perimeter and zoom range hold here too.
 */
#include "Island/Camera/SpectatorCamera.h"

#include "Engine/Core/Time.h"

namespace Vornhal::Cameras {

void SpectatorCamera::Describe(Type<SpectatorCamera>& type) {
    type.Field("waitTime", &SpectatorCamera::_waitTime)
        .Required("defaultZoom", &SpectatorCamera::_defaultZoom)
        .Required("defaultPosition", &SpectatorCamera::_defaultPosition)
        .Required("rotationSpeed", &SpectatorCamera::_rotationSpeed)
        .Required("setupTime", &SpectatorCamera::_setupTime)
        .Inject(&SpectatorCamera::Initialise);
}

void SpectatorCamera::Initialise(CameraControl& camera, const Network::IConnection& connection) {
    _camera = camera;
    SetEnabled(connection.IsSpectator());
}

void SpectatorCamera::Start() {
    _subscriptions += _camera->NotifyInteractionStarted.Subscribe([this] {
        StopAllRoutines();
        ++_interactions;
    });
    _subscriptions += _camera->NotifyInteractionEnded.Subscribe([this] {
        // Two fingers can raise a start for the tap and another for the gesture, so the count may
        // run 1, 2, 1, 0. Only the last end may start a tour, or two would run together.
        if (--_interactions == 0) StartRoutine(Tour());
    });
    StartRoutine(Tour());
}

Routine SpectatorCamera::Tour() {
    co_await WaitForSeconds(_waitTime);
    while (!_camera->IsActive()) co_await NextFrame();
    co_await Glide();
    while (true) {
        _camera->RotateCamera(_rotationSpeed);
        co_await NextFrame();
    }
}

Routine SpectatorCamera::Glide() {
    const Vector3 startPosition = _camera->LookAtPoint();
    const float startZoom = _camera->Zoom();
    // If the camera goes inactive, the glide gives up where it is. Tour then goes on to its
    // turning, which has no effect until the camera is active again.
    for (float elapsed = 0; elapsed < _setupTime && _camera->IsActive();) {
        elapsed += Time::Delta();
        _camera->MoveLookAtPoint(Math::Lerp(startPosition, _defaultPosition, elapsed / _setupTime));
        _camera->SetZoom(Math::Lerp(startZoom, _defaultZoom, elapsed / _setupTime));
        co_await NextFrame();
    }
}

} // namespace Vornhal::Cameras
