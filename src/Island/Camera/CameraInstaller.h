#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"

namespace Vornhal::Cameras {

/// Binds the main camera, its shake and its ray casts for the whole application. The prefab
/// `application/camera` has it, with the rig.
class CameraInstaller final : public Installer {
public:
    static void Describe(Type<CameraInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<Camera> _camera;
};

} // namespace Vornhal::Cameras
