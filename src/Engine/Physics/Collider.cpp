/*
 * Enrols a collider with Physics while it is enabled, names the fields of boxes and capsules, and
 * gathers a mesh's triangles in object space.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Meshes/ISurface.h"
#include "Engine/Physics/Physics.h"

namespace Vornhal {

void Collider::OnEnable() {
    Use<Physics>().Add(*this);
}

void Collider::OnDisable() {
    Use<Physics>().Remove(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Field("center", &CapsuleCollider::_center)
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height);
}

Collider::Shape MeshCollider::GetShape() const {
    Shape shape{.Triangles = GatherTriangles(Owner())};
    // The gathered corners are in world space. Undoing the object's matrix here keeps its pose and
    // scale from counting twice when Physics applies them.
    const Matrix toLocal = glm::inverse(Owner().WorldMatrix());
    for (Vector3& corner : shape.Triangles) corner = toLocal * Vector4(corner, 1);
    return shape;
}

} // namespace Vornhal
