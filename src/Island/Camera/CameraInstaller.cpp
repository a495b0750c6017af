/*
 * Registers the camera, and the shake that must sit on the same object, as ready instances, while
 * for RayCastUtils it names only the type.
 */
#include "Island/Camera/CameraInstaller.h"

#include "Foundation/ViewUtilities/CameraShake.h"
#include "Foundation/ViewUtilities/RayCastUtils.h"

namespace Vornhal::Cameras {

void CameraInstaller::Describe(Type<CameraInstaller>& type) {
    type.Required("camera", &CameraInstaller::_camera);
}

void CameraInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_camera);
    container.BindInstance(_camera->Owner().RequireComponent<CameraShake>());
    container.Bind<RayCastUtils>();
}

} // namespace Vornhal::Cameras
