/*
 * Turns screen points, the pointer or a free origin into physics rays that end at the camera's far
 * plane distance.
 */
#include "Foundation/ViewUtilities/RayCastUtils.h"

#include "Engine/Input/Input.h"

namespace Vornhal {

std::optional<RayHit> RayCastUtils::RayCast(Vector2 screenPosition, const LayerMask& layers) const {
    return Use<Physics>().RayCast(_camera->ScreenPointToRay(screenPosition), _camera->FarPlane(),
                                  layers);
}

std::optional<RayHit> RayCastUtils::RayCastAtPointer(const LayerMask& layers) const {
    return RayCast(Use<Input>().PointerPosition(), layers);
}

std::optional<RayHit> RayCastUtils::RayCastFrom(Vector3 origin, Vector3 direction) const {
    // Normalised, so that the length of `direction` has no bearing on the ray.
    return Use<Physics>().RayCast({origin, Math::Normalized(direction)}, _camera->FarPlane());
}

} // namespace Vornhal
