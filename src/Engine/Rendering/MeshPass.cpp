/*
 * Draws posed meshes in two passes that share one step of culling and sorting. Each pass applies
 * its own state, ranks the meshes in view in its own way, and feeds them to a new MeshDrawer,
 * which picks the program and uploads what differs from mesh to mesh. A shape's indices list its
 * opaque faces first, and OpaqueIndexCount splits them between the passes; a faded mesh goes
 * wholly to the second.
 */
#include "Engine/Rendering/MeshPass.h"

namespace Vornhal {
namespace {

/// A software rasteriser fills pixels on its other threads while this one goes on with vertices,
/// but only those of the triangles that have been flushed.
constexpr std::size_t INDICES_A_FLUSH = 12'000;

/// Draws meshes one after another, and sets the light only when the program changes.
class MeshDrawer {
public:
    MeshDrawer(const FrameView& view, const ShadowMap& shadows) : _view(view), _shadows(shadows) {}

    // Draws the indices from firstIndex up to but not including endIndex. An empty range, as for a
    // shape without see-through faces in the second pass, leaves before the program is touched.
    void Draw(const PosedMesh& mesh, std::size_t firstIndex, std::size_t endIndex) {
        if (firstIndex == endIndex) return;
        if (!_program || _isJointed != mesh.IsJointed()) Switch(mesh.IsJointed());

        // Entry 0 is white without glow, and the material of slot i goes to entry i + 1, so a
        // shape may have at most MAX_SLOTS slots.
        std::array<Vector4, Mesh::MAX_SLOTS + 1> slots{Vector4(1, 1, 1, 0)};
        for (std::size_t i = 0; i < mesh.Shape->Slots.size(); ++i) {
            const Material material = mesh.Source->GetMaterial(i);
            slots[i + 1] = {Rgb(material.Tint), material.Glow};
        }
        if (_isJointed) _program->Set("uSlots", slots);
        _program->Set("uTint", mesh.Source->Tint().ToVector());
        _program->Set("uBones", mesh.BoneRows);
        mesh.Geometry->Draw(firstIndex, endIndex - firstIndex);

        _unflushedIndices += endIndex - firstIndex;
        // With draws of 5,000 indices the count reaches 15,000 on the third, which flushes and
        // starts again from 0.
        if (_unflushedIndices < INDICES_A_FLUSH) return;
        _unflushedIndices = 0;
        Gl::Flush();
    }

private:
    void Switch(bool isJointed) {
        _isJointed = isJointed;
        _program = &_shadows.UseReceiver(isJointed ? "mesh JOINTED" : "mesh", _view);
        _program->Set("uToSun", _view.Sun.ToSun);
        _program->Set("uSunColor", _view.Sun.Direct);
        _program->Set("uDaylight", _view.Sun.Daylight);
        _program->Set("uSkyLight", _view.Sun.FromSky);
        _program->Set("uGroundLight", _view.Sun.FromGround);
    }

    const FrameView& _view;
    const ShadowMap& _shadows;
    // Null until the first draw, so a new drawer sets the light again even when the cache returns
    // a program that an earlier pass has used.
    Gl::Program* _program = nullptr;
    bool _isJointed = false;
    std::size_t _unflushedIndices = 0;
};

/// The meshes in view, by rising `rank`.
template <class Rank>
std::vector<const PosedMesh*> Visible(const FrameView& view, std::span<const PosedMesh> meshes,
                                      Rank rank) {
    std::vector<const PosedMesh*> visible;
    for (const PosedMesh& mesh : meshes) {
        if (view.Sees(mesh.Centre, mesh.Radius)) visible.push_back(&mesh);
    }
    std::ranges::stable_sort(visible, {}, rank);
    return visible;
}

} // namespace

void DrawOpaqueMeshes(const FrameView& view, const ShadowMap& shadows,
                      std::span<const PosedMesh> meshes) {
    Gl::State{.DepthMode = Gl::State::Depth::TestAndWrite, .CullsBackFaces = true}.Apply();
    const auto rank = [&](const PosedMesh* mesh) {
        // False sorts before true, so jointed meshes come first and the program changes at most
        // once on the way. Adding the radius ranks a mesh by its far side: ground 5 away with
        // radius 100 gets 105 and follows a crate 20 away with radius 1, which gets 21.
        return std::pair(!mesh->IsJointed(), glm::distance(mesh->Centre, view.Eye) + mesh->Radius);
    };
    MeshDrawer drawer(view, shadows);
    for (const PosedMesh* mesh : Visible(view, meshes, rank)) {
        if (!mesh->IsFaded()) drawer.Draw(*mesh, 0, mesh->Shape->OpaqueIndexCount);
    }
}

void DrawSeeThroughMeshes(const FrameView& view, const ShadowMap& shadows,
                          std::span<const PosedMesh> meshes) {
    Gl::State{.DepthMode = Gl::State::Depth::Test, .Blends = true, .CullsBackFaces = true}.Apply();
    // Blending depends on the order, so distance alone counts here, even if the program then
    // changes more often. Negated, a mesh 30 away comes before one 10 away.
    const auto rank = [&](const PosedMesh* mesh) { return -glm::distance(mesh->Centre, view.Eye); };
    MeshDrawer drawer(view, shadows);
    for (const PosedMesh* mesh : Visible(view, meshes, rank)) {
        const Mesh& shape = *mesh->Shape;
        drawer.Draw(*mesh, mesh->IsFaded() ? 0 : shape.OpaqueIndexCount, shape.Indices.size());
    }
}

} // namespace Vornhal
