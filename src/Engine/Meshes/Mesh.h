#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Meshes/Material.h"

namespace Vornhal {

/// Three corners, clockwise when seen from outside.
using Triangle = std::array<Vector3, 3>;

/// Flat-shaded, coloured triangles, laid out the way they are drawn.
struct Mesh {
    static constexpr std::size_t MAX_BONES = 24;
    static constexpr std::size_t MAX_SLOTS = 7;

    struct Vertex {
        Vector3 Position;
        glm::i8vec4 Normal;
        glm::u8vec4 Rgba;
        /// One more than the index into `Bones` and `Slots`; zero is none.
        std::uint8_t Bone = 0;
        std::uint8_t Slot = 0;
        /// 255 shines by itself, whatever the light.
        std::uint8_t Glow = 0;
    };

    /// A part of the mesh whose material each renderer may replace.
    struct Slot {
        std::string Name;
        Material Default;
    };

    std::vector<Vertex> Vertices;
    /// The opaque triangles come first, then those that can be seen through.
    std::vector<std::uint32_t> Indices;
    std::size_t OpaqueIndexCount = 0;

    std::vector<std::string> Bones;
    std::vector<Slot> Slots;

    /// A sphere that holds every vertex.
    Vector3 Centre;
    float Radius = 0;
};

} // namespace Vornhal
