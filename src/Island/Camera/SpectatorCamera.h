#pragma once

#include "Island/Camera/CameraControl.h"
#include "Network/Connection/IConnection.h"

namespace Vornhal::Cameras {

/// On a spectator's device, takes the camera round the island whenever nobody has steered it for a
/// while.
class SpectatorCamera final : public Component {
public:
    static void Describe(Type<SpectatorCamera>& type);

private:
    void Initialise(CameraControl& camera, const Network::IConnection& connection);
    void Start() override;
    Routine Tour();
    Routine Glide();

    float _waitTime = 10;
    float _defaultZoom = 0;
    Vector3 _defaultPosition{0};
    /// Degrees a frame.
    float _rotationSpeed = 0;
    float _setupTime = 0;

    Ref<CameraControl> _camera;
    int _interactions = 0;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Cameras
