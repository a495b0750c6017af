#pragma once

#include <span>
#include <unordered_map>

#include "Engine/Rendering/FrameView.h"
#include "Engine/Rendering/PosedMesh.h"

namespace Vornhal {

/// The sun's shadows. Whatever has stood still for a while is drawn once into a kept map; each
/// frame only patches that up where things moved, and adds those that are moving.
class ShadowMap {
public:
    explicit ShadowMap(GpuCache& cache);

    void Update(const FrameView& view, std::span<const PosedMesh> meshes);

    /// Uses the variant of a program that reads this map, and sets the uniforms of sunlight.glsl.
    Gl::Program& UseReceiver(std::string variant, const FrameView& view) const;

private:
    using Casters = std::vector<const PosedMesh*>;

    void Draw(const Casters& casters);
    void WipeMovingShadows();
    void NoteMovingShadow(const PosedMesh& caster);

    GpuCache& _cache;
    Gl::Target _still;
    Gl::Target _map;
    Matrix _worldToClip{0};
    float _radius = 1;

    /// For each caster, by the hash of its shape and pose: the triangles drawn for it so far.
    std::unordered_map<std::size_t, std::size_t> _trianglesDrawn;
    std::size_t _stillHash = 0;

    /// Squares round the last frame's moving shadows.
    Gl::Geometry _patches;
    std::vector<Vector2> _patchCorners;
    std::vector<std::uint32_t> _patchIndices;
};

} // namespace Vornhal
