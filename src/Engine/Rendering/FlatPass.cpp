/*
 * Collects quads into batches that share a picture, and draws such lists in the world or over the
 * screen. Each `Draw` uploads the whole list once, then goes through the batches in order, since
 * blending depends on it. For each batch `Prepare` binds the picture and sets up the shader, or
 * reports that there is nothing to show yet.
 */
#include "Engine/Rendering/FlatPass.h"

#include <glm/gtx/transform.hpp>

namespace Vornhal {
namespace {

template <class Vertex>
Gl::Geometry MakeGeometry() {
    constexpr auto FLOAT = Gl::Geometry::Attribute::Kind::Float;
    // The order here fixes the shader locations 0, 1 and 2. The position's length comes from the
    // vertex type, so one function serves both layouts.
    return {sizeof(Vertex),
            {{FLOAT, decltype(Vertex::Position)::length(), offsetof(Vertex, Position)},
             {FLOAT, 2, offsetof(Vertex, Uv)},
             {FLOAT, 4, offsetof(Vertex, Tint)}}};
}

} // namespace

void FlatList::AddQuad(const std::array<Vertex, 4>& corners, const DrawList::Texture& source) {
    // Only the last batch can grow. A picture that returns after another one starts a new batch,
    // because joining the earlier one would change the blending order.
    if (Batches.empty() || Batches.back().Source != source) {
        Batches.push_back({source, static_cast<std::uint32_t>(Indices.size())});
    }
    // The indices must be added before the vertices, while the old vertex count is still the
    // number of the first new corner. A second quad gets 4, 5, 6, 4, 6, 7.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        Indices.push_back(Vertices.size() + corner);
    Vertices.insert(Vertices.end(), corners.begin(), corners.end());
    Batches.back().IndexCount += 6;
}

void FlatList::AddPicture(Vector3 centre, Vector3 right, Vector3 up, Vector4 tint,
                          const DrawList::Texture& source) {
    AddQuad({{{centre - right - up, {0, 0}, tint},
              {centre - right + up, {0, 1}, tint},
              {centre + right + up, {1, 1}, tint},
              {centre + right - up, {1, 0}, tint}}},
            source);
}

FlatPass::FlatPass(GpuCache& cache)
    : _cache(cache),
      _inWorld(MakeGeometry<FlatList::Vertex>()),
      _onScreen(MakeGeometry<DrawList::Vertex>()) {}

void FlatPass::Draw(const FlatList& list, const Matrix& worldToClip, Gl::State state) {
    if (list.Batches.empty()) return;
    state.Apply();
    _inWorld.Fill(list.Vertices, list.Indices);
    for (const FlatList::Batch& batch : list.Batches) {
        if (Prepare(batch.Source, worldToClip)) _inWorld.Draw(batch.FirstIndex, batch.IndexCount);
    }
}

void FlatPass::Draw(const DrawList& list, Vector2 screenSize) {
    if (list.Batches.empty()) return;
    Gl::State{.Blends = true}.Apply();
    _onScreen.Fill(list.Vertices, list.Indices);
    // The origin is the lower left corner of the screen, with y upwards.
    const Matrix toClip = glm::ortho(0.f, screenSize.x, 0.f, screenSize.y);
    for (const DrawList::Batch& batch : list.Batches) {
        Gl::Scissor(batch.Clip);
        if (Prepare(batch.Source, toClip)) _onScreen.Draw(batch.FirstIndex, batch.IndexCount);
    }
    // The scissor would otherwise go on cutting off later draws and clears.
    Gl::Scissor(std::nullopt);
}

bool FlatPass::Prepare(const DrawList::Texture& source, const Matrix& toClip) {
    const auto* bitmap = std::get_if<std::shared_ptr<const Bitmap>>(&source);
    const auto* drawn = std::get_if<std::shared_ptr<const RenderTexture>>(&source);
    if (bitmap) _cache.TextureOf(*bitmap).Bind(0);
    if (drawn) {
        const Gl::Target* target = _cache.FindTarget(*drawn);
        if (!target) return false;
        target->Colors().Bind(0);
    }
    Gl::Program& program = _cache.UseProgram(bitmap || drawn ? "flat TEXTURED" : "flat");
    program.Set("uToClip", toClip);
    // GL draws into a render texture from the bottom row up, so only bitmaps are flagged.
    program.Set("uIsUpsideDown", bitmap ? 1 : 0);
    return true;
}

} // namespace Vornhal
