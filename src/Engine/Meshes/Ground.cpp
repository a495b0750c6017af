/*
 * Builds the surface of an island from text lines and answers how high it is at a point. The
 * constructor reads the lines, lays a grid around the coasts, gives its corners their heights and
 * sorts the triangles into patches by cover. The order matters: corners need the coasts and the
 * grid's size, and faces need the corners and patches. HeightAt uses the same triangles as the
 * faces, so both follow one surface.
 */
#include "Engine/Meshes/Ground.h"

#include <limits>

#include "Engine/Meshes/Dice.h"

namespace Vornhal {
namespace {

/// How far the field reaches beyond its coasts.
constexpr float MARGIN = 14;
/// How far a corner strays from the grid, in cells.
constexpr float JITTER = 0.24f;

Vector2 Flat(Vector3 point) {
    return {point.x, point.z};
}

float Cross(Vector2 a, Vector2 b) {
    // Twice the signed area between the two; the sign tells on which side of a the vector b lies.
    return a.x * b.y - a.y * b.x;
}

float DistanceTo(const ShapeLine::Clause& place, Vector2 point) {
    return glm::distance(point, Vector2(place.Numbers[0], place.Numbers[1]));
}

bool Covers(const ShapeLine& cover, Vector3 centre, Vector3 normal) {
    constexpr float UNBOUNDED = std::numeric_limits<float>::max();
    const ShapeLine::Clause* near = cover.Find("near");
    // A limit that is not given lets everything pass. Rounding can push normal.y just above 1,
    // where acos has no result. A normal.y of 0.5 is a slope of 60 degrees.
    return centre.y >= cover.Number("above", -UNBOUNDED) &&
           centre.y <= cover.Number("below", UNBOUNDED) &&
           glm::degrees(std::acos(std::min(normal.y, 1.f))) >= cover.Number("steep", 0) &&
           (!near || DistanceTo(*near, Flat(centre)) <= near->Numbers[2]);
}

} // namespace

Ground::Ground(std::span<const ShapeLine> lines) : _lines(lines) {
    // Starting from zero keeps the world's origin inside the field, wherever the coasts lie.
    Vector2 low(0), high(0);
    for (const ShapeLine& line : lines) {
        if (const auto* grid = line.Find("grid")) {
            _cellSize = grid->Numbers[0];
            _depth = grid->Numbers[1];
            if (_cellSize <= 0) line.Fail("a cell needs a size");
        } else if (const auto* coast = line.Find("coast")) {
            _coasts.push_back({RoundOff(coast->Points2(1), true), coast->Numbers[0]});
            for (const Vector2& point : _coasts.back().Outline) {
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        } else if (line.Find("cover")) {
            // Holds the address of the caller's line, which AddFace reads.
            _patches.push_back({&line});
        } else if (!line.Find("beach") && !line.Find("hill")) {
            line.Fail("a ground is made of grid, coast, beach, hill and cover");
        }
    }

    _origin = low - MARGIN;
    // With coasts from -10 to 10 the field starts at -24 and spans 48, so cells of 5 make 10 of
    // them, the last reaching past the margin.
    _cells = glm::ceil((high + MARGIN - _origin) / _cellSize);
    for (int z = 0; z <= _cells.y; ++z) {
        // One corner more than cells each way, stored row by row with x running fastest; Triangles
        // counts on this.
        for (int x = 0; x <= _cells.x; ++x) _corners.push_back(MakeCorner({x, z}));
    }
    for (int z = 0; z < _cells.y; ++z) {
        for (int x = 0; x < _cells.x; ++x) {
            for (const auto& triangle : Triangles({x, z})) AddFace(triangle);
        }
    }
}

float Ground::HeightAt(Vector2 point) const {
    const glm::ivec2 home = glm::floor((point - _origin) / _cellSize);
    // Corners stray by 0.24 of a cell and may move nearly half a cell more onto a coast, so the
    // triangle over a point can belong to a neighbouring cell. Far outside the field the range is
    // empty.
    const glm::ivec2 first = glm::max(home - 1, 0);
    const glm::ivec2 last = glm::min(home + 1, _cells - 1);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            for (const auto& [a, b, c] : Triangles({x, z})) {
                const float area = Cross(Flat(b - a), Flat(c - a));
                const float toB = Cross(point - Flat(a), Flat(c - a)) / area;
                const float toC = Cross(Flat(b - a), point - Flat(a)) / area;
                // The three shares are negative outside the triangle. The small allowance keeps
                // points on a shared edge from slipping between both. Dividing by the signed area
                // makes the winding irrelevant.
                if (std::min({toB, toC, 1 - toB - toC}) < -1e-4f) continue;
                return a.y + toB * (b.y - a.y) + toC * (c.y - a.y);
            }
        }
    }
    return -_depth;
}

Ground::Shore Ground::NearestShore(Vector2 point) const {
    // Stands when no coast is nearer than 196, with a cliff width of 1.
    Shore nearest{point, MARGIN * MARGIN, 1};
    bool isOnLand = false;
    for (const auto& [outline, cliffWidth] : _coasts) {
        Vector2 from = outline.back();
        for (const Vector2& to : outline) {
            const Vector2 leg = to - from;
            const Vector2 foot =
                Math::Lerp(from, to, glm::dot(point - from, leg) / glm::dot(leg, leg));
            const float distance = glm::distance(point, foot);
            if (distance < nearest.Distance) nearest = {foot, distance, cliffWidth};
            // Counts the legs crossed on the way from the point towards positive x; an odd count
            // means land. The uneven comparison counts a corner shared by two legs once. As all
            // coasts share the count, an outline inside another cuts a hole in the land.
            if ((from.y > point.y) != (to.y > point.y) && Cross(leg, point - from) * leg.y > 0) {
                isOnLand = !isOnLand;
            }
            from = to;
        }
    }
    // Negative on land, positive at sea, which Slope turns into no fall on land.
    if (isOnLand) nearest.Distance = -nearest.Distance;
    return nearest;
}

Vector3 Ground::MakeCorner(glm::ivec2 cell) const {
    // Seeding by the cell gives a corner the same rolls whatever order the corners are made in.
    Dice dice(cell.x * 7919 + cell.y * 104729);
    Vector2 point =
        _origin + (Vector2(cell) + Vector2{dice.Spread(JITTER), dice.Spread(JITTER)}) * _cellSize;
    Shore shore = NearestShore(point);
    // Corners next to the coast move onto it, which gives the land a clean rim.
    if (std::abs(shore.Distance) < _cellSize / 2) {
        point = shore.Point;
        shore.Distance = 0;
    }
    const float fall = Slope(point, shore);
    // The fall blends from the hills down to the sea floor: with no hill, a depth of 4 and a fall
    // of 0.5 the corner lies at -2.
    return {point.x, glm::mix(Hills(point, dice.Spread(1)), -_depth, fall), point.y};
}

float Ground::Slope(Vector2 point, const Shore& shore) const {
    float width = shore.CliffWidth;
    for (const ShapeLine& line : _lines) {
        const auto* beach = line.Find("beach");
        if (!beach) continue;
        const float radius = beach->Numbers[2];
        // Full strength within half the radius, none at its edge. A beach 8 wide counts as 4 at
        // three quarters of the radius, so 2 from the shore the ground has fallen by half, where a
        // cliff 1 wide is already at the bottom.
        const float weight = 1 - glm::smoothstep(radius / 2, radius, DistanceTo(*beach, point));
        width = std::max(width, beach->Numbers[3] * weight);
    }
    return Math::Clamp01(shore.Distance / width);
}

float Ground::Hills(Vector2 point, float roughness) const {
    float height = 0;
    for (const ShapeLine& line : _lines) {
        const auto* hill = line.Find("hill");
        if (!hill) continue;
        // Rises from 0 at the hill's radius to 1 at its flat top, or at the centre if no top is
        // given. Halfway up a hill of 6, the round profile gives 3 and the other about 2.3.
        const float rise =
            Math::InverseLerp(hill->Numbers[2], hill->Number(4, 0), DistanceTo(*hill, point));
        const float profile =
            line.Find("round") ? glm::smoothstep(0.f, 1.f, rise) : std::pow(rise, 1.4f);
        // Strongest halfway up and zero at foot and top, so roughness leaves both edges unbroken.
        const float bump =
            roughness * line.Number("rough", 0) * std::min(4 * rise * (1 - rise), 1.f);
        // The highest hill wins, so overlapping hills do not pile up, and the ground does not sink
        // below 0 here.
        height = std::max(height, hill->Numbers[3] * profile + bump);
    }
    return height;
}

std::array<std::array<Vector3, 3>, 2> Ground::Triangles(glm::ivec2 cell) const {
    const auto corner = [&](int x, int z) {
        return _corners[(cell.y + z) * (_cells.x + 1) + cell.x + x];
    };
    // Taken in this order round the cell, both ways of splitting give level triangles a normal
    // that points up, which the steepness test needs.
    const Vector3 a = corner(0, 0), b = corner(0, 1), c = corner(1, 1), d = corner(1, 0);
    // Splitting along the shorter diagonal follows ridges and rims.
    if (glm::distance(a, c) < glm::distance(b, d)) return {{{a, b, c}, {a, c, d}}};
    return {{{a, b, d}, {b, c, d}}};
}

void Ground::AddFace(const std::array<Vector3, 3>& corners) {
    const auto& [a, b, c] = corners;
    // A face lying wholly on the sea floor is left out.
    if (std::max({a.y, b.y, c.y}) <= -_depth) return;

    const Vector3 normal = Math::Normalized(glm::cross(b - a, c - a));
    const auto patch =
        std::find_if(_patches.rbegin(), _patches.rend(), [&](const Patch& candidate) {
            return Covers(*candidate.Cover, (a + b + c) / 3.f, normal);
        });
    // A face that no cover takes is not drawn into a patch, yet HeightAt still finds it.
    if (patch == _patches.rend()) return;
    Solid& solid = patch->Faces;
    solid.Faces.push_back({solid.AddCorner(a), solid.AddCorner(b), solid.AddCorner(c)});
}

} // namespace Vornhal
