#pragma once

#include <vector>

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Rendering/GpuCache.h"

namespace Vornhal {

/// A mesh renderer as it stands in this frame. However many bones it has, it is one draw call.
struct PosedMesh {
    PosedMesh(MeshRenderer& renderer, GpuCache& cache);

    /// It needs the shader that looks up bones and slots.
    bool IsJointed() const { return !Shape->Bones.empty() || !Shape->Slots.empty(); }
    bool IsFaded() const { return Source->Tint().A < 1; }

    MeshRenderer* Source;
    const Mesh* Shape;
    const Gl::Geometry* Geometry;
    /// Three rows of a matrix for the object, then for each bone.
    std::vector<Vector4> BoneRows;
    /// A sphere round it in the world.
    Vector3 Centre;
    float Radius = 0;
};

} // namespace Vornhal
