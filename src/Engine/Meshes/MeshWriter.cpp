/*
 * Collects faces into one list of vertices and two of indices, opaque and see-through, which
 * `Take` joins. Faces share no vertices, so each keeps one flat normal and colour. Bones and slots
 * are numbered in the order they are first named. `Take` moves the mesh out, so it must be the
 * last call.
 */
#include "Engine/Meshes/MeshWriter.h"

namespace Vornhal {
namespace {

/// A face whose normal points further down than this is an underside.
constexpr float UNDERSIDE = -0.97f;

template <class Item, class Projection>
std::uint8_t NumberIn(std::vector<Item>& items, const Item& item, std::size_t most,
                      Projection name) {
    // The first item gets number 1, as 0 means none. In a full list a new item's index equals
    // `most` and gives 0, while known items still get their numbers.
    const std::size_t index =
        std::ranges::find(items, std::invoke(name, item), name) - items.begin();
    if (index == most) return 0;
    if (index == items.size()) items.push_back(item);
    return index + 1;
}

} // namespace

void MeshWriter::Add(const Solid& solid, const Finish& finish, Dice& dice) {
    std::vector<std::uint32_t>& indices = finish.Paint.A < 1 ? _seeThrough : _mesh.Indices;
    const auto glow = static_cast<std::uint8_t>(Math::Clamp01(finish.Glow) * 255);

    for (const Solid::Face& face : solid.Faces) {
        const Vector3 area = solid.AreaNormal(face);
        // A face without area has no direction, and normalizing it would divide by zero.
        if (area == Vector3(0)) continue;
        const Vector3 normal = glm::normalize(area);
        if (!_keepsUndersides && normal.y < UNDERSIDE) continue;

        // One roll per face, the same for red, green and blue; the 1 at the end leaves opacity
        // alone.
        const Vector4 shade(Vector3(1 + dice.Spread(finish.Variety)), 1);
        const glm::u8vec4 rgba =
            glm::round(glm::clamp(finish.Paint.ToVector() * shade, 0.f, 1.f) * 255.f);
        const glm::i8vec4 facing = glm::round(Vector4(normal, 0) * 127.f);
        const auto first = static_cast<std::uint32_t>(_mesh.Vertices.size());
        for (const int corner : face) {
            _mesh.Vertices.push_back(
                {solid.Corners[corner], facing, rgba, finish.Bone, finish.Slot, glow});
        }
        // A fan from the first corner: four corners give 0 1 2 and 0 2 3. This suits convex faces.
        for (std::uint32_t i = 1; i + 1 < face.size(); ++i) {
            indices.insert(indices.end(), {first, first + i, first + i + 1});
        }
    }
}

std::uint8_t MeshWriter::BoneNumber(const std::string& name) {
    return NumberIn(_mesh.Bones, name, Mesh::MAX_BONES, std::identity());
}

std::uint8_t MeshWriter::SlotNumber(const Mesh::Slot& slot) {
    return NumberIn(_mesh.Slots, slot, Mesh::MAX_SLOTS, &Mesh::Slot::Name);
}

Mesh MeshWriter::Take() {
    _mesh.OpaqueIndexCount = _mesh.Indices.size();
    _mesh.Indices.insert(_mesh.Indices.end(), _seeThrough.begin(), _seeThrough.end());
    if (_mesh.Vertices.empty()) return std::move(_mesh);

    Vector3 low = _mesh.Vertices.front().Position;
    Vector3 high = low;
    for (const Mesh::Vertex& vertex : _mesh.Vertices) {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    // The middle of the bounding box, so the sphere holds all vertices but need not be the
    // smallest.
    _mesh.Centre = (low + high) / 2.f;
    for (const Mesh::Vertex& vertex : _mesh.Vertices) {
        _mesh.Radius = std::max(_mesh.Radius, glm::distance(vertex.Position, _mesh.Centre));
    }
    return std::move(_mesh);
}

} // namespace Vornhal
