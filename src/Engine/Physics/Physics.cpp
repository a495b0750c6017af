/*
 * Answers ray casts and sphere overlaps by testing Bullet objects one after another. Enabling a
 * collider only adds an empty Body; its shape and pose are fetched by Current when a query first
 * wants it, and refreshed when the owner's world version has changed. The ray casts differ only in
 * the filter they hand to RayCastWhere, while OverlapSphere runs its own loop. The Bullet world is
 * never given the bodies and serves just for pair tests.
 */
#include "Engine/Physics/Physics.h"

#include <btBulletCollisionCommon.h>

namespace Vornhal {
namespace {

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// The default is the identity, as glm's constructor takes w first; Bullet's takes it last, hence
// the reordering.
btTransform At(Vector3 position, Quaternion rotation = {1, 0, 0, 0}) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

bool IsOn(const LayerMask& layers, const Collider& collider) {
    return layers.empty() || std::ranges::count(layers, collider.Owner().Layer()) > 0;
}

struct TouchTest final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The distance is negative when shapes penetrate and positive across a gap, so a mere near
        // miss does not count.
        Touches |= contact.getDistance() <= 0;
        return 0;
    }
    bool Touches = false;
};

} // namespace

/// Bullet's copy of one collider, brought up to date when a query is about to look at it.
struct Physics::Body {
    explicit Body(Collider& collider) : Source(collider) {}

    /// Null while the collider has no extent.
    btCollisionObject* Current() {
        const SceneObject& owner = Source.Owner();
        // The exchange stores the new version and yields the old one. If they match, shape and
        // transform are left as they are.
        if (std::exchange(Version, owner.WorldVersion()) != owner.WorldVersion()) {
            // Fetched once per Body; a collider that is disabled and enabled again gets a new Body
            // and is asked afresh.
            if (!Local) Local = Source.GetShape();
            const Matrix& world = owner.WorldMatrix();
            // The length of each matrix column is the scale along that axis: a column (0, 2, 0)
            // gives 2.
            const Vector3 scale(glm::length(world[0]), glm::length(world[1]),
                                glm::length(world[2]));
            // Plain movement and rotation skip the costly rebuild. Scale starts at zero, so the
            // first visible scale always builds the shape.
            if (glm::distance(scale, Scale) > 1e-3f) Reshape(scale);
            Object.setWorldTransform(At(owner.TransformPoint(Local->Center), owner.Rotation()));
        }
        return Shape ? &Object : nullptr;
    }

    void Reshape(Vector3 scale) {
        Scale = scale;
        // The old shape goes first because a mesh shape points into Mesh without owning it.
        Shape.reset();
        // An object flattened on any axis gets no shape, and Current then returns null.
        if (std::min({scale.x, scale.y, scale.z}) < 1e-3f) return;
        if (!Local->Triangles.empty()) {
            Mesh = std::make_unique<btTriangleMesh>();
            for (std::size_t i = 0; i < Local->Triangles.size(); i += 3) {
                const Vector3* corner = &Local->Triangles[i];
                Mesh->addTriangle(ToBullet(corner[0] * scale), ToBullet(corner[1] * scale),
                                  ToBullet(corner[2] * scale));
            }
            Shape = std::make_unique<btBvhTriangleMeshShape>(Mesh.get(), true);
        } else if (const float radius = Local->Radius * std::max(scale.x, scale.z); radius > 0) {
            // Bullet wants the length between the cap centres. Radius 0.5 and height 2 leave a
            // shaft of 1; at a scale of (2, 1, 1) the radius is 1 and the shaft 0, a sphere.
            const float shaft = std::max(0.f, Local->Height * scale.y - 2 * radius);
            Shape = std::make_unique<btCapsuleShape>(radius, shaft);
        } else if (Local->BoxSize != Vector3(0)) {
            // Bullet takes half extents: a box of size (2, 4, 6) is passed as (1, 2, 3).
            Shape = std::make_unique<btBoxShape>(ToBullet(Local->BoxSize * scale / 2.f));
        }
        Object.setCollisionShape(Shape.get());
    }

    Collider& Source;
    std::optional<Collider::Shape> Local;
    std::uint32_t Version = 0;
    Vector3 Scale{0};
    // Declared before Shape, so that it is destroyed after the shape that refers to it.
    std::unique_ptr<btTriangleMesh> Mesh;
    std::unique_ptr<btCollisionShape> Shape;
    btCollisionObject Object;
};

/// Holds no bodies: with a few dozen colliders, testing each beats keeping a broad phase current.
struct Physics::World {
    // Bullet reserves these pools up front, with thousands of entries by default; queries here
    // test one pair at a time.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize =
            8;
        return info;
    }

    // The order matters: each later member is built from pointers to earlier ones.
    btDefaultCollisionConfiguration Configuration{SmallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btCollisionWorld Queries{&Dispatcher, &Broadphase, &Configuration};
};

Physics::Physics() : _world(std::make_unique<World>()) {}

// Defined here because the unique pointers need Body and World to be complete types.
Physics::~Physics() = default;

std::optional<RayHit> Physics::RayCast(const Ray& ray, float maxDistance, const LayerMask& layers) {
    return RayCastWhere(ray, maxDistance, [&](const Collider& each) { return IsOn(layers, each); });
}

std::optional<RayHit> Physics::RayCast(const Ray& ray, float maxDistance, const Collider& only) {
    return RayCastWhere(ray, maxDistance, [&](const Collider& each) { return &each == &only; });
}

std::vector<RayHit> Physics::RayCastAll(const Ray& ray, float maxDistance) {
    std::vector<RayHit> hits;
    for (const auto& body : _bodies) {
        // Each collider is cast at alone, so a near one cannot hide those behind it.
        if (const auto hit = RayCast(ray, maxDistance, body->Source)) hits.push_back(*hit);
    }
    // Stable, so hits at equal distances stay in enabling order.
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius,
                                              const LayerMask& layers) {
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(At(center));

    std::vector<Collider*> touched;
    for (const auto& body : _bodies) {
        // The layer is checked first, so bodies that are filtered out are not brought up to date.
        btCollisionObject* object = IsOn(layers, body->Source) ? body->Current() : nullptr;
        TouchTest test;
        if (object) _world->Queries.contactPairTest(&probe, object, test);
        if (test.Touches) touched.push_back(&body->Source);
    }
    return touched;
}

void Physics::Add(Collider& collider) {
    _bodies.push_back(std::make_unique<Body>(collider));
}

void Physics::Remove(const Collider& collider) {
    std::erase_if(_bodies, [&](const auto& body) { return &body->Source == &collider; });
}

std::optional<RayHit> Physics::RayCastWhere(const Ray& ray, float maxDistance,
                                            const std::function<bool(const Collider&)>& isWanted) {
    const btTransform from = At(ray.Origin), to = At(ray.PointAt(maxDistance));
    // Shared by all the bodies: it keeps the closest fraction so far, so a later body replaces the
    // hit only if it is nearer.
    btCollisionWorld::ClosestRayResultCallback nearest(from.getOrigin(), to.getOrigin());
    Collider* target = nullptr;
    for (const auto& body : _bodies) {
        btCollisionObject* object = isWanted(body->Source) ? body->Current() : nullptr;
        if (!object) continue;
        btCollisionWorld::rayTestSingle(from, to, object, object->getCollisionShape(),
                                        object->getWorldTransform(), nearest);
        // Bullet stores the object only when it accepts a hit, so a match means that this body has
        // just become the nearest.
        if (nearest.m_collisionObject == object) target = &body->Source;
    }
    if (!target) return std::nullopt;
    // The fraction runs from 0 at the origin to 1 at the end: 0.25 of a maximum of 20 is a
    // distance of 5.
    return RayHit{target, FromBullet(nearest.m_hitPointWorld), FromBullet(nearest.m_hitNormalWorld),
                  nearest.m_closestHitFraction * maxDistance};
}

} // namespace Vornhal
