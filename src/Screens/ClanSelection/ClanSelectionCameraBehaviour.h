#pragma once

#include "Engine/Graphics/Camera.h"
#include "Island/Camera/CameraControl.h"
#include "Screens/ClanSelection/ClanSelectionUI.h"

namespace Vornhal::ClanSelection {

/// Flies the camera to the highlighted clan's village. When the game begins it flies to the
/// starting view, and hands the camera to the player.
class ClanSelectionCameraBehaviour final : public Component {
public:
    static void Describe(Type<ClanSelectionCameraBehaviour>& type);

private:
    void Initialize(CoroutineDispatcher& dispatcher, Camera& camera,
                    Network::IslandTimeCounter& clock, Cameras::CameraControl& control);
    void Start() override;
    void OnDestroy() override;

    void OnClanClicked(ClanType clan) { Fly(_cameraLocators.at(clan), false); }
    void OnGameStarted();
    void Fly(Ref<SceneObject> endPoint, bool enableCameraControl);
    Routine CameraMovementRoutine(Ref<SceneObject> endPoint, bool enableCameraControl);
    void Land(const SceneObject& endPoint, bool enableCameraControl);

    Ref<ClanSelectionUI> _selectionUi;
    std::map<ClanType, Ref<SceneObject>> _cameraLocators;
    AnimationCurve _movementCurve;
    /// The seconds that a flight over the default distance takes.
    float _animationTime = 1;
    float _defaultDistance = 1;
    Ref<SceneObject> _finalCameraLocator;
    Ref<SceneObject> _clanSelectionObjects;

    Ref<CoroutineDispatcher> _dispatcher;
    Ref<SceneObject> _camera;
    Ref<Cameras::CameraControl> _cameraControl;
    JobId _flight = 0;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::ClanSelection
