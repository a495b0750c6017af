#pragma once

#include "Engine/Meshes/Mesh.h"
#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

/// A component with a shape that can be touched or walked on.
class ISurface {
public:
    virtual std::vector<Triangle> WorldTriangles() = 0;

protected:
    ~ISurface() = default;
};

/// The triangles of every surface at and below an object, active or not: three corners each.
inline std::vector<Vector3> GatherTriangles(const SceneObject& root) {
    std::vector<Vector3> corners;
    for (ISurface* surface : root.GetComponentsInChildren<ISurface>()) {
        for (const Triangle& triangle : surface->WorldTriangles()) {
            corners.insert(corners.end(), triangle.begin(), triangle.end());
        }
    }
    return corners;
}

} // namespace Vornhal
