#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

/// A shape that ray casts and overlaps find, on its object's layer, while it is enabled.
class Collider : public Component {
public:
    /// A box, a capsule or triangles, in the space of the object.
    struct Shape {
        Vector3 Center{0};
        Vector3 BoxSize{0};
        /// With a height above twice the radius, an upright capsule; otherwise a sphere.
        float Radius = 0;
        float Height = 0;
        std::vector<Vector3> Triangles;
    };

    virtual Shape GetShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    Shape GetShape() const override { return {.Center = _center, .BoxSize = _size}; }

private:
    Vector3 _center{0};
    Vector3 _size{1};
};

/// Upright; a sphere unless it is given a height.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);
    Shape GetShape() const override {
        return {.Center = _center, .Radius = _radius, .Height = _height};
    }

private:
    Vector3 _center{0};
    float _radius = 0.5f;
    float _height = 0;
};

/// The surfaces at and below its object, as they are when it is first queried.
class MeshCollider final : public Collider {
public:
    Shape GetShape() const override;
};

} // namespace Vornhal
