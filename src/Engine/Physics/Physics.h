#pragma once

#include "Engine/Physics/Collider.h"

namespace Vornhal {

/// The names of the layers that a query looks at. With none it looks at all.
using LayerMask = std::vector<std::string>;

struct RayHit {
    Collider* Target;
    Vector3 Point;
    Vector3 Normal;
    float Distance;
};

/// Answers where a device's colliders are. Nothing is simulated, and nothing costs until asked.
class Physics {
public:
    Physics();
    ~Physics();

    /// The nearest hit.
    std::optional<RayHit> RayCast(const Ray& ray, float maxDistance, const LayerMask& layers = {});

    /// The hit on one collider, whatever lies before it.
    std::optional<RayHit> RayCast(const Ray& ray, float maxDistance, const Collider& only);

    /// One hit for each collider on the ray, the nearest first.
    std::vector<RayHit> RayCastAll(const Ray& ray, float maxDistance);

    /// Each collider once, in the order in which they were enabled.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                         const LayerMask& layers = {});

private:
    friend class Collider;
    struct Body;
    struct World;

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    std::optional<RayHit> RayCastWhere(const Ray& ray, float maxDistance,
                                       const std::function<bool(const Collider&)>& isWanted);

    std::vector<std::unique_ptr<Body>> _bodies;
    std::unique_ptr<World> _world;
};

} // namespace Vornhal
