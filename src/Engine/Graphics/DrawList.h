#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/Images/Bitmap.h"

namespace Vornhal {

class RenderTexture;

/// A flat picture as coloured, textured triangles, in the order in which they are blended.
/// Soft edges and shadows are already triangles, so one plain shader draws all of it.
struct DrawList {
    struct Vertex {
        /// Pixels from the bottom left of the screen.
        Vector2 Position;
        /// (0, 0) is the bottom left of the picture and (1, 1) its top right.
        Vector2 Uv;
        /// Premultiplied by its alpha; it multiplies the texture.
        Color Tint;
    };

    /// Plain white, a bitmap that never changes, or what a camera has drawn.
    using Texture = std::variant<std::monostate, std::shared_ptr<const Bitmap>,
                                 std::shared_ptr<const RenderTexture>>;

    /// A run of indices that share a texture. Triangles may wind either way.
    struct Batch {
        Texture Source;
        /// Nothing is drawn outside it. In pixels, like the positions.
        Rect Clip;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Batch> Batches;

    /// Something opaque fills the screen, so the world behind it need not be drawn.
    bool CoversScreen = false;
};

} // namespace Vornhal
