#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Physics.h"

namespace Vornhal {

/// The component of that type on the object that was hit, if there is a hit and it has one.
template <class T>
T* GetComponentFromRayCastHit(const std::optional<RayHit>& hit) {
    return hit ? hit->Target->Owner().GetComponent<T>() : nullptr;
}

/// Casts rays as far as the main camera sees.
class RayCastUtils {
public:
    explicit RayCastUtils(Camera& camera) : _camera(camera) {}

    std::optional<RayHit> RayCast(Vector2 screenPosition, const LayerMask& layers) const;
    std::optional<RayHit> RayCastAtPointer(const LayerMask& layers) const;
    std::optional<RayHit> RayCastFrom(Vector3 origin, Vector3 direction) const;

    template <class T>
    T* GetHoveredComponent() const {
        return GetComponentFromRayCastHit<T>(RayCastAtPointer({}));
    }

private:
    Ref<Camera> _camera;
};

} // namespace Vornhal
