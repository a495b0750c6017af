/*
 * Turns an object towards the camera on every loop update while a subscription is held.
 * `Construct` has to supply the loop before `Enable` can have any effect.
 */
#include "Foundation/ViewUtilities/LookAtCamera.h"

namespace Vornhal {

void LookAtCamera::Describe(Type<LookAtCamera>& type) {
    type.Field("eulerOffsetRotation", &LookAtCamera::_offsetRotation)
        .Field("ignoreYAxis", &LookAtCamera::_ignoreYAxis)
        .Field("enableAtStart", &LookAtCamera::_enableAtStart)
        .Method("Enable", &LookAtCamera::Enable)
        .Method("Disable", &LookAtCamera::Disable)
        .Inject(&LookAtCamera::Construct);
}

void LookAtCamera::Enable() {
    // A second call keeps the one subscription.
    if (_loop && !_updates) _updates = _loop->Subscribe(this, &LookAtCamera::Turn, 0, Pausable::No);
}

void LookAtCamera::Construct(UpdateLoopManager* loop, Camera* mainCamera) {
    _loop = loop;
    if (mainCamera) _camera = *mainCamera;
}

void LookAtCamera::Start() {
    if (_enableAtStart) Enable();
}

void LookAtCamera::Turn() {
    if (!_camera) return;
    Vector3 towards = _camera->Owner().Position() - Owner().Position();
    // Levels the direction, so the object doesn't tilt up or down.
    if (_ignoreYAxis) towards.y = 0;
    // Multiplied on the right, the offset acts in the object's own axes.
    Owner().SetRotation(Math::LookRotation(towards) * _offsetRotation);
}

} // namespace Vornhal
