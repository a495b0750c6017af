/*
 * Keeps two depth maps seen from the sun: one of casters at rest, and the one that receivers read,
 * which adds the moving casters. Update sorts casters into the two groups by a hash of shape and
 * pose, redraws the kept map when the hash over its contents changes, and otherwise restores just
 * the squares that last frame's moving shadows touched. UseReceiver relies on the matrix and
 * radius that Update stores, so Update must come first in a frame.
 */
#include "Engine/Rendering/ShadowMap.h"

#include <glm/gtx/transform.hpp>

namespace Vornhal {
namespace {

constexpr int SIZE = 2048;
/// Casters join the kept map together: when they have rested for some frames, and drawing them anew
/// in each has cost about as much as redrawing that map will.
constexpr std::size_t FRAMES_TO_SETTLE = 10;
constexpr std::size_t TRIANGLES_TO_SETTLE = 30'000;
constexpr float LIFT_IN_TEXELS = 1.6f;
constexpr float DEPTH_BIAS = 0.0003f;

template <class T>
std::size_t HashBytes(std::span<const T> values) {
    const auto bytes = reinterpret_cast<const char*>(values.data());
    return std::hash<std::string_view>()({bytes, values.size_bytes()});
}

// Turns the world to face along the sunlight, with the shadow centre at the origin, and scales it
// into clip space. With a radius of 40, points up to 40 to the side and 60 along the light fall
// between -1 and 1.
Matrix SunView(const Sunlight& sun) {
    const Matrix toSun = glm::mat4_cast(glm::inverse(Math::LookRotation(-sun.ToSun)));
    const Vector3 reach = sun.ShadowRadius * Vector3(1, 1, 1.5f);
    return glm::scale(1.f / reach) * toSun * glm::translate(-sun.ShadowCentre);
}

} // namespace

ShadowMap::ShadowMap(GpuCache& cache)
    : _cache(cache),
      _still(glm::ivec2(SIZE), Gl::Target::Kind::Shadow),
      _map(glm::ivec2(SIZE), Gl::Target::Kind::Shadow),
      _patches(sizeof(Vector2), {{Gl::Geometry::Attribute::Kind::Float, 2, 0}}) {}

void ShadowMap::Update(const FrameView& view, std::span<const PosedMesh> meshes) {
    _worldToClip = SunView(view.Sun);
    _radius = view.Sun.ShadowRadius;
    _map.Depths().CompareDepths(view.Profile.HasSoftShadows);

    Casters still, moving;
    // Starting from the matrix means that a change of the sun, the centre or the radius redraws
    // the kept map too.
    std::size_t stillHash = HashBytes<Matrix>({&_worldToClip, 1});
    for (const auto& [mesh, hash] : FollowCasters(view, meshes)) {
        const bool isKept = _rests[hash].IsKept;
        (isKept ? still : moving).push_back(mesh);
        // A sum does not depend on the order of the meshes, and two equal casters do not cancel
        // out as they would with an exclusive or.
        if (isKept) stillHash += hash;
    }

    if (std::exchange(_stillHash, stillHash) != stillHash) {
        _still.Bind();
        Gl::Clear({});
        Draw(still);
        _still.CopyTo(_map, true);
        // The copy has replaced the whole map, last frame's moving shadows included, so there is
        // nothing left to patch.
        _patchIndices.clear();
    }
    // Wiping and drawing both go to the bound target. The wipe must come first, or it would erase
    // the shadows of this frame, and it empties the list that is then filled for the next.
    _map.Bind();
    WipeMovingShadows();
    Draw(moving);
    for (const PosedMesh* caster : moving) NoteMovingShadow(*caster);
}

std::vector<ShadowMap::Caster> ShadowMap::FollowCasters(const FrameView& view,
                                                        std::span<const PosedMesh> meshes) {
    std::vector<Caster> casters;
    std::size_t wastedTriangles = 0;
    // Entries not taken over below are forgotten, so a caster that moves gets a new hash and
    // starts counting afresh.
    auto restsBefore = std::exchange(_rests, {});
    for (const PosedMesh& mesh : meshes) {
        const bool hasBlob = view.Profile.UsesBlobShadows && mesh.Source->BlobShadow() > 0;
        if (!mesh.Source->CastsShadow() || mesh.IsFaded() || hasBlob) continue;

        const std::size_t hash =
            HashBytes<Vector4>(mesh.BoneRows) ^ std::hash<const Mesh*>()(mesh.Shape);
        // Casters with the same shape and pose share an entry. Copying the old count again before
        // adding one makes it grow by one a frame, however many share it.
        Rest& rest = _rests[hash] = restsBefore[hash];
        if (++rest.Frames >= FRAMES_TO_SETTLE && !rest.IsKept) {
            // A resting caster of 9,000 indices adds 10 * 9,000 / 3 = 30,000 on its tenth frame
            // and settles at once; one of 3,000 indices alone waits until its thirtieth.
            wastedTriangles += rest.Frames * mesh.Shape->OpaqueIndexCount / 3;
        }
        casters.push_back({&mesh, hash});
    }
    if (wastedTriangles >= TRIANGLES_TO_SETTLE) {
        for (auto& [hash, rest] : _rests) rest.IsKept = rest.Frames >= FRAMES_TO_SETTLE;
    }
    return casters;
}

Gl::Program& ShadowMap::UseReceiver(const std::string& variant, const FrameView& view) const {
    constexpr int UNIT = 1;
    Gl::Program& program = _cache.UseProgram(variant);
    // Takes clip space from -1..1 to the 0..1 of texture coordinates and depths. The small bias
    // moves receivers towards the sun, so that a lit surface does not shadow itself.
    const Matrix clipToMap =
        glm::translate(Vector3(0.5f, 0.5f, 0.5f - DEPTH_BIAS)) * glm::scale(Vector3(0.5f));
    _map.Depths().Bind(UNIT);
    program.Set("uShadowMap", UNIT);
    program.Set("uWorldToShadow", clipToMap * _worldToClip);
    // A texel is 2 * radius / SIZE wide in the world: with a radius of 64 that is 0.0625, and the
    // lift 0.1.
    program.Set("uShadowLift", LIFT_IN_TEXELS * 2 * _radius / SIZE);
    program.Set("uShadowDistance", std::max(Use<RenderSettings>().ShadowDistance, 0.001f));
    program.Set("uEye", view.Eye);
    program.Set("uWorldToClip", view.WorldToClip);
    return program;
}

// Draws the opaque faces into whichever target the caller has bound. Slots do not matter here as
// they do in IsJointed, since a shadow has no colour.
void ShadowMap::Draw(const Casters& casters) {
    Gl::State{.DepthMode = Gl::State::Depth::TestAndWrite, .CullsBackFaces = true}.Apply();
    // The border stays clear, since everything outside the map reads it.
    Gl::Scissor(Rect{Vector2(1), Vector2(SIZE - 1)});
    for (const PosedMesh* caster : casters) {
        Gl::Program& program =
            _cache.UseProgram(caster->Shape->Bones.empty() ? "caster" : "caster JOINTED");
        program.Set("uWorldToClip", _worldToClip);
        program.Set("uBones", caster->BoneRows);
        caster->Geometry->Draw(0, caster->Shape->OpaqueIndexCount);
    }
    // The scissor would otherwise cut off later drawing into other targets.
    Gl::Scissor(std::nullopt);
}

// Copies the kept depths back over last frame's squares. Their corners are in the clip space of
// that frame, which still holds, since a new matrix changes the hash and leaves no indices here.
void ShadowMap::WipeMovingShadows() {
    if (!_patchIndices.empty()) {
        Gl::State{.DepthMode = Gl::State::Depth::Overwrite}.Apply();
        _cache.UseProgram("restore");
        _still.Depths().Bind(0);
        _patches.Fill(_patchCorners, _patchIndices);
        _patches.Draw();
    }
    _patchCorners.clear();
    _patchIndices.clear();
}

void ShadowMap::NoteMovingShadow(const PosedMesh& caster) {
    const Vector2 centre = _worldToClip * Vector4(caster.Centre, 1);
    // Clip space is 2 wide, so 2 / SIZE is one texel of margin. A radius of 2 in a map of radius
    // 64 gives 0.03125, or 32 texels, and 33 with the margin.
    const float reach = caster.Radius / _radius + 2.f / SIZE;
    const auto first = static_cast<std::uint32_t>(_patchCorners.size());
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        _patchCorners.push_back(centre + corner * reach);
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) _patchIndices.push_back(first + corner);
}

} // namespace Vornhal
