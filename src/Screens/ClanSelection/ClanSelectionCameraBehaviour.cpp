/*
 * Moves the camera during clan selection by running one flight routine at a time. A highlighted
 * clan starts a flight to its locator, and the start of the game a last flight to the final one.
 * Each completed flight ends in Land, which brings the camera rig to the camera; after the last
 * flight it also turns the camera control on and the selection objects off.
 */
#include "Screens/ClanSelection/ClanSelectionCameraBehaviour.h"

#include "Engine/Core/Time.h"

namespace Vornhal::ClanSelection {

void ClanSelectionCameraBehaviour::Describe(Type<ClanSelectionCameraBehaviour>& type) {
    using Self = ClanSelectionCameraBehaviour;
    type.Required("selectionUi", &Self::_selectionUi)
        .Required("cameraLocators", &Self::_cameraLocators)
        .Required("movementCurve", &Self::_movementCurve)
        .Required("animationTime", &Self::_animationTime)
        .Required("defaultDistance", &Self::_defaultDistance)
        .Required("finalCameraLocator", &Self::_finalCameraLocator)
        .Required("clanSelectionObjects", &Self::_clanSelectionObjects)
        .Inject(&Self::Initialize);
}

void ClanSelectionCameraBehaviour::Initialize(CoroutineDispatcher& dispatcher, Camera& camera,
                                              Network::IslandTimeCounter& clock,
                                              Cameras::CameraControl& control) {
    using Self = ClanSelectionCameraBehaviour;
    _dispatcher = dispatcher;
    _camera = camera.Owner();
    _cameraControl = control;
    _subscriptions += _selectionUi->NotifyClanClicked.Subscribe(this, &Self::OnClanClicked);
    _subscriptions += clock.GameTimeStarted.Subscribe(this, &Self::OnGameStarted);
}

void ClanSelectionCameraBehaviour::Start() {
    _clanSelectionObjects->SetActive(true);
    // The control stays off while flights move the camera; the landing of the last flight turns it
    // on again.
    _cameraControl->SetActive(false);
}

void ClanSelectionCameraBehaviour::OnDestroy() {
    // The routine uses this component's members, so it mustn't outlive it. The dispatcher is null
    // if the component was never initialized.
    if (_dispatcher) _dispatcher->Stop(_flight);
}

void ClanSelectionCameraBehaviour::OnGameStarted() {
    // Also drops the clan clicks, since a later one would stop the last flight before it could
    // hand over the camera.
    _subscriptions.Clear();
    Fly(_finalCameraLocator, true);
}

void ClanSelectionCameraBehaviour::Fly(Ref<SceneObject> endPoint, bool enableCameraControl) {
    // A stopped flight never lands; the next one starts from wherever the camera is at that
    // moment.
    _dispatcher->Stop(_flight);
    _flight = _dispatcher->Run(CameraMovementRoutine(endPoint, enableCameraControl));
}

Routine ClanSelectionCameraBehaviour::CameraMovementRoutine(Ref<SceneObject> endPoint,
                                                            bool enableCameraControl) {
    const Vector3 startPosition = _camera->Position();
    const Quaternion startRotation = _camera->Rotation();
    // Time grows with distance: at 2 seconds for a default distance of 10, a flight over 25 takes
    // 5 seconds. A distance of 0 skips the loop and lands at once.
    const float flightTime =
        _animationTime * glm::distance(startPosition, endPoint->Position()) / _defaultDistance;
    for (float elapsed = 0; elapsed < flightTime;) {
        // The last step can pass the flight time, so the curve may be evaluated slightly beyond 1.
        elapsed += Time::Delta();
        const float t = _movementCurve.Evaluate(elapsed / flightTime);
        _camera->SetPosition(Math::Lerp(startPosition, endPoint->Position(), t));
        _camera->SetRotation(Math::Slerp(startRotation, endPoint->Rotation(), t));
        co_await NextFrame();
    }
    Land(*endPoint, enableCameraControl);
}

void ClanSelectionCameraBehaviour::Land(const SceneObject& endPoint, bool enableCameraControl) {
    // The rig follows the camera, which has flown off alone.
    const Cameras::CameraRig rig(*_camera);
    // Puts the pivot where the camera is, given a pivot directly under an unrotated, unscaled
    // root. With the camera at height 8 and the pivot's local height 3, the root goes to height 5.
    rig.Root().SetPosition(_camera->Position() - rig.Pivot().LocalPosition());
    // Has to follow the line above, which still needs the position that the camera reached.
    _camera->SetLocalPosition(Vector3(0));
    if (!enableCameraControl) return;

    // From here the pivot carries the position and rotation of the view, so the camera's own
    // rotation is reset below; otherwise the two would add up.
    rig.Pivot().SetPosition(endPoint.Position());
    rig.Pivot().SetRotation(endPoint.Rotation());
    _camera->SetLocalRotation(Math::Euler(Vector3(0)));
    _cameraControl->SetActive(true);
    _cameraControl->SaveGameplayProfile();
    _clanSelectionObjects->SetActive(false);
}

} // namespace Vornhal::ClanSelection
