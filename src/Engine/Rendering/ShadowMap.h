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

    /// Uses a program that reads this map, and sets the uniforms of sunlight.glsl.
    Gl::Program& UseReceiver(const std::string& variant, const FrameView& view) const;

private:
    using Casters = std::vector<const PosedMesh*>;

    struct Caster {
        const PosedMesh* Posed;
        /// Of its shape and its pose.
        std::size_t Hash;
    };

    /// How long a caster has been as it is.
    struct Rest {
        std::size_t Frames = 0;
        bool IsKept = false;
    };

    /// Picks the meshes that cast a shadow, and decides which of them are kept.
    std::vector<Caster> FollowCasters(const FrameView& view, std::span<const PosedMesh> meshes);
    void Draw(const Casters& casters);
    void WipeMovingShadows();
    void NoteMovingShadow(const PosedMesh& caster);

    GpuCache& _cache;
    Gl::Target _still;
    Gl::Target _map;
    Matrix _worldToClip{0};
    float _radius = 1;

    /// By the hash of a caster.
    std::unordered_map<std::size_t, Rest> _rests;
    std::size_t _stillHash = 0;

    /// Squares round the last frame's moving shadows.
    Gl::Geometry _patches;
    std::vector<Vector2> _patchCorners;
    std::vector<std::uint32_t> _patchIndices;
};

} // namespace Vornhal
