#pragma once

#include <span>
#include <vector>

#include "Engine/Meshes/ShapeLine.h"
#include "Engine/Meshes/Solid.h"

namespace Vornhal {

/// A height field: land that is level at height zero within its coasts, with hills on it, and that
/// falls to the sea bed outside them.
class Ground {
public:
    /// The faces that one `cover` line colours.
    struct Patch {
        const ShapeLine* Cover;
        Solid Faces;
    };

    /// The lines must outlive it.
    explicit Ground(std::span<const ShapeLine> lines);

    /// The height of the very triangles that are drawn.
    float HeightAt(Vector2 point) const;
    std::span<const Patch> Patches() const { return _patches; }

private:
    struct Coast {
        std::vector<Vector2> Outline;
        float CliffWidth;
    };

    /// The nearest point of any coast. The distance is negative on land.
    struct Shore {
        Vector2 Point;
        float Distance;
        float CliffWidth;
    };

    Shore NearestShore(Vector2 point) const;
    Vector3 MakeCorner(glm::ivec2 cell) const;
    float Slope(Vector2 point, const Shore& shore) const;
    float Hills(Vector2 point, float roughness) const;
    std::array<std::array<Vector3, 3>, 2> Triangles(glm::ivec2 cell) const;
    void AddFace(const std::array<Vector3, 3>& corners);

    std::span<const ShapeLine> _lines;
    std::vector<Coast> _coasts;
    float _cellSize = 1;
    float _depth = 1;
    Vector2 _origin{};
    glm::ivec2 _cells{};
    std::vector<Vector3> _corners;
    std::vector<Patch> _patches;
};

} // namespace Vornhal
