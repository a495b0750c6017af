#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Rendering/GpuCache.h"

namespace Vornhal {

/// Unlit triangles in the world, in the order in which they are blended.
struct FlatList {
    struct Vertex {
        Vector3 Position;
        Vector2 Uv;
        /// Premultiplied. With no alpha it adds light.
        Vector4 Tint;
    };

    struct Batch {
        DrawList::Texture Source;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    /// The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners, const DrawList::Texture& source = {});
    /// A whole picture that reaches `right` and `up` from its centre.
    void AddPicture(Vector3 centre, Vector3 right, Vector3 up, Vector4 tint,
                    const DrawList::Texture& source);

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Batch> Batches;
};

/// Draws unlit triangles, in the world or over the screen.
class FlatPass {
public:
    explicit FlatPass(GpuCache& cache);

    void Draw(const FlatList& list, const Matrix& worldToClip, Gl::State state);
    void Draw(const DrawList& list, Vector2 screenSize);

private:
    /// False for a render texture that holds no picture yet.
    bool Prepare(const DrawList::Texture& source, const Matrix& toClip);

    GpuCache& _cache;
    Gl::Geometry _inWorld;
    Gl::Geometry _onScreen;
};

} // namespace Vornhal
