/*
 * Builds shapes as a list of corners and faces that refer to them by index. Loops of corner
 * indices are laid out level by level and Skin joins them; rounder or turned shapes are made by
 * moving the corners afterwards. The rule that runs through it all is the winding: a face is
 * clockwise when seen from outside, so outlines are first made clockwise, undersides are listed
 * backwards, and the later moves are scalings or quarter turns. Corners are appended or moved but
 * not removed, so an index stays good.
 */
#include "Engine/Meshes/Solid.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <numeric>
#include <utility>

namespace Vornhal {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

using Loop = std::vector<int>;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Joins loops of equal length, or single points, into a closed skin. Each loop runs clockwise
/// when seen from the next one.
void Skin(Solid& solid, const std::vector<Loop>& loops, bool hasCaps = true) {
    for (std::size_t level = 0; level + 1 < loops.size(); ++level) {
        const Loop& low = loops[level];
        const Loop& high = loops[level + 1];
        for (std::size_t i = 0; i < std::max(low.size(), high.size()); ++i) {
            Solid::Face face{low[i % low.size()], low[(i + 1) % low.size()],
                             high[(i + 1) % high.size()], high[i % high.size()]};
            // The modulo repeats a single point along its side, and dropping equal neighbours
            // turns that quad into a triangle: {p, p, h1, h0} becomes {p, h1, h0}. Between two
            // single points only two corners are left, and the face is skipped.
            face.erase(std::unique(face.begin(), face.end()), face.end());
            if (face.size() >= 3) solid.Faces.push_back(face);
        }
    }
    if (!hasCaps) return;
    // Reversed, because the first cap is seen from the side away from the next loop.
    if (loops.front().size() > 2)
        solid.Faces.emplace_back(loops.front().rbegin(), loops.front().rend());
    if (loops.back().size() > 2) solid.Faces.push_back(loops.back());
}

/// A level loop from `right` and `forward`, with the middle of a side facing forward.
Loop AddCircle(Solid& solid, Vector3 centre, Vector3 right, Vector3 forward, int sides) {
    // A tip must be one corner, so that Skin makes triangles there. The margin is needed because
    // the cosine at a pole does not come out as exactly 0.
    if (glm::length(right) < 1e-5f) return {solid.AddCorner(centre)};
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a corner on either side of `forward`: four sides have theirs at 45,
        // 135, 225 and 315 degrees.
        const float angle = 2 * PI * (i + 0.5f) / sides;
        loop.push_back(
            solid.AddCorner(centre + right * std::sin(angle) + forward * std::cos(angle)));
    }
    return loop;
}

/// A level rectangle whose corners are cut off by `cut`.
Loop AddRectangle(Solid& solid, Vector2 half, float height, float cut) {
    Loop loop;
    for (const Vector2& sign : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, -1), Vector2(-1, 1)}) {
        // The two ends of a cut swap places from one corner to the next, which keeps the loop
        // clockwise. With a half of (2, 1) and a cut of 0.5, the first corner gives (1.5, 1) and
        // (2, 0.5), the second (2, -0.5) and (1.5, -1).
        const Vector2 first = sign.x == sign.y ? Vector2(cut, 0) : Vector2(0, cut);
        for (const Vector2& inset : {first, Vector2(first.y, first.x)}) {
            const Vector2 point = (half - inset) * sign;
            loop.push_back(solid.AddCorner({point.x, height, point.y}));
            if (cut == 0) break;
        }
    }
    return loop;
}

/// Splits a clockwise outline into convex faces, by clipping its ears if it is not one already.
std::vector<Solid::Face> ConvexFaces(const std::vector<Vector2>& outline) {
    Loop left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto turnsRight = [&](int a, int b, int c) {
        // Points in a straight line count as a right turn, so a spare point along an edge does not
        // make an outline concave.
        return Cross(outline[b] - outline[a], outline[c] - outline[a]) <= 0;
    };

    const int count = std::ssize(outline);
    const auto isConvexAt = [&](int i) { return turnsRight(i, (i + 1) % count, (i + 2) % count); };
    if (std::ranges::all_of(left, isConvexAt)) return {left};

    std::vector<Solid::Face> triangles;
    // `misses` counts the corners refused in a row. A whole lap without an ear ends the loop with
    // the triangles found so far, where it would otherwise run for ever.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++i) {
        i %= left.size();
        const int a = left[(i + left.size() - 1) % left.size()];
        const int b = left[i];
        const int c = left[(i + 1) % left.size()];
        const auto isInside = [&](int p) {
            return p != a && p != b && p != c && turnsRight(a, b, p) && turnsRight(b, c, p) &&
                   turnsRight(c, a, p);
        };
        // An ear can go only if no other remaining corner lies in it or on its edge, or the
        // triangle would cover ground outside the outline.
        if (turnsRight(a, b, c) && std::ranges::none_of(left, isInside)) {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + i);
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

// The sum is twice the signed area; above 0 the outline runs anticlockwise and is listed
// backwards. ConvexFaces and the walls of a slab rely on this order.
std::vector<Vector2> Clockwise(std::span<const Vector2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (area > 0) return {outline.rbegin(), outline.rend()};
    return {outline.begin(), outline.end()};
}

// Between the poles lie two rings of five corners, 36 degrees out of step. Before normalizing, a
// ring corner is 2 out and 1 up or down, the slope that makes the triangles even. Each of the five
// turns adds a triangle at either pole and two between the rings.
Solid Icosahedron() {
    Solid solid;
    std::vector<Loop> loops{{solid.AddCorner({0, 1, 0})}, {}, {}, {solid.AddCorner({0, -1, 0})}};
    for (int i = 0; i < 10; ++i) {
        const float angle = PI * i / 5;
        const Vector3 corner(2 * std::sin(angle), i % 2 ? -1 : 1, 2 * std::cos(angle));
        loops[1 + i % 2].push_back(solid.AddCorner(glm::normalize(corner)));
    }
    const Loop& high = loops[1];
    const Loop& low = loops[2];
    for (int i = 0; i < 5; ++i) {
        const int next = (i + 1) % 5;
        solid.Faces.push_back({loops[0][0], high[i], high[next]});
        solid.Faces.push_back({high[i], low[i], high[next]});
        solid.Faces.push_back({high[next], low[i], low[next]});
        solid.Faces.push_back({loops[3][0], low[next], low[i]});
    }
    return solid;
}

// Replaces each triangle with three at its corners and one in the middle, pushing the new corners
// out to the sphere. The faces must be triangles with their corners on the unit sphere.
void SplitOnUnitSphere(Solid& solid) {
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        // The pair is sorted, so two triangles that run along their common edge in opposite
        // directions find the same new corner.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
        if (isNew)
            entry->second = solid.AddCorner(glm::normalize(solid.Corners[a] + solid.Corners[b]));
        return entry->second;
    };
    // The old faces are moved out first, since the loop adds to the list it would otherwise be
    // reading.
    for (const Solid::Face& face : std::exchange(solid.Faces, {})) {
        const int ab = middle(face[0], face[1]);
        const int bc = middle(face[1], face[2]);
        const int ca = middle(face[2], face[0]);
        solid.Faces.insert(solid.Faces.end(),
                           {{face[0], ab, ca}, {face[1], bc, ab}, {face[2], ca, bc}, {ab, bc, ca}});
    }
}

Solid Scaled(Solid solid, Vector3 scale) {
    for (Vector3& corner : solid.Corners) corner *= scale;
    return solid;
}

/// The profile of a unit sphere from a latitude up to the pole.
std::vector<Vector2> Meridian(float from, int steps) {
    std::vector<Vector2> profile;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::mix(from, PI / 2, static_cast<float>(i) / steps);
        profile.emplace_back(std::cos(angle), std::sin(angle));
    }
    return profile;
}

/// The direction of a line at one of its points.
template <class Point>
Point Heading(std::span<const Point> line, std::size_t i) {
    // Sums the unit directions into and out of the point, so both segments count alike whatever
    // their length; an end has only one. Points that coincide give NaN, which MakeSolid looks for.
    Point sum{};
    if (i > 0) sum += glm::normalize(line[i] - line[i - 1]);
    if (i + 1 < line.size()) sum += glm::normalize(line[i + 1] - line[i]);
    return glm::normalize(sum);
}

} // namespace

int Solid::AddCorner(Vector3 corner) {
    Corners.push_back(corner);
    return static_cast<int>(Corners.size()) - 1;
}

Vector3 Solid::AreaNormal(const Face& face) const {
    Vector3 sum{};
    const Vector3 first = Corners[face[0]];
    // A fan of triangles from the first corner. Each cross product is as long as twice its
    // triangle's area, so a 2 by 3 rectangle adds 6 and 6 to make 12.
    for (std::size_t i = 1; i + 1 < face.size(); ++i) {
        sum += glm::cross(Corners[face[i]] - first, Corners[face[i + 1]] - first);
    }
    return sum;
}

void Solid::Flip() {
    for (Face& face : Faces) std::ranges::reverse(face);
}

Solid Solids::Box(Vector3 size, Vector2 taper, float bevel) {
    Solid solid;
    const Vector2 half(size.x / 2, size.z / 2);
    const Vector2 top = half * taper;
    if (bevel <= 0) {
        Skin(solid, {AddRectangle(solid, half, 0, 0), AddRectangle(solid, top, size.y, 0)});
        return solid;
    }
    // Listing each corner twice matches the eight of a cut loop, so Skin makes a triangle at each
    // cut corner and a quad along each side.
    const auto doubled = [](const Loop& loop) {
        return Loop{loop[0], loop[0], loop[1], loop[1], loop[2], loop[2], loop[3], loop[3]};
    };
    // For a size of 2 by 1 by 2 and a bevel of 0.1, base and lid reach 0.9 out at heights 0 and 1,
    // and the full reach of 1 runs from height 0.1 to 0.9.
    const Loop base = AddRectangle(solid, half - bevel, 0, 0);
    const Loop lid = AddRectangle(solid, top - bevel, size.y, 0);
    Skin(solid,
         {doubled(base), AddRectangle(solid, half, bevel, bevel),
          AddRectangle(solid, top, size.y - bevel, bevel), doubled(lid)},
         false);
    // Skin would have capped the doubled loops with repeated corners, so the caps are made from
    // the plain ones.
    solid.Faces.emplace_back(base.rbegin(), base.rend());
    solid.Faces.push_back(lid);
    return solid;
}

Solid Solids::Roof(Vector3 size) {
    const std::array gable{Vector2(-size.z / 2, 0), Vector2(0, size.y), Vector2(size.z / 2, 0)};
    Solid solid = Plate(gable, size.x);
    // A quarter turn round y lays the plate's depth along x. It is no mirroring, so the faces
    // still look outwards.
    for (Vector3& corner : solid.Corners) corner = {corner.z, corner.y, -corner.x};
    return solid;
}

Solid Solids::Lathe(std::span<const Vector2> profile, int sides) {
    Solid solid;
    std::vector<Loop> loops;
    for (const Vector2& point : profile) {
        loops.push_back(AddCircle(solid, {0, point.y, 0}, {point.x, 0, 0}, {0, 0, point.x}, sides));
    }
    Skin(solid, loops);
    return solid;
}

// The steps follow the sides: 8 sides give 5 steps of 36 degrees from pole to pole.
Solid Solids::Ball(Vector3 radii, int sides) {
    return Scaled(Lathe(Meridian(-PI / 2, std::max(2, (sides + 2) / 2)), sides), radii);
}

// The profile starts at the equator, so Skin closes the underside. With 8 sides it climbs in 2
// steps of 45 degrees.
Solid Solids::Dome(float radius, float height, int sides) {
    return Scaled(Lathe(Meridian(0, std::max(2, (sides + 2) / 4)), sides),
                  {radius, height, radius});
}

Solid Solids::Gem(Vector3 radii, int detail) {
    Solid solid = Icosahedron();
    for (int i = 0; i < detail; ++i) SplitOnUnitSphere(solid);
    return Scaled(std::move(solid), radii);
}

Solid Solids::Plate(std::span<const Vector2> outline, float depth) {
    // A flat slab has no underside, but a flat plate is seen from both sides.
    Solid solid = Slab(outline, depth);
    if (depth == 0) {
        // Loops over a copy, because the list grows meanwhile.
        for (const Solid::Face& face : std::vector(solid.Faces)) {
            solid.Faces.emplace_back(face.rbegin(), face.rend());
        }
    }
    for (Vector3& corner : solid.Corners) corner = {corner.x, corner.z, depth / 2 - corner.y};
    return solid;
}

Solid Solids::Slab(std::span<const Vector2> outline, float height) {
    const std::vector<Vector2> points = Clockwise(outline);
    Solid solid;
    Loop top;
    // The top corners go in first, so their indices equal those of the outline and the faces from
    // ConvexFaces fit unchanged.
    for (const Vector2& point : points) top.push_back(solid.AddCorner({point.x, height, point.y}));
    solid.Faces = ConvexFaces(points);
    if (height == 0) return solid;

    Loop base;
    for (const Vector2& point : points) base.push_back(solid.AddCorner({point.x, 0, point.y}));
    for (const Solid::Face& face : std::vector(solid.Faces)) {
        for (int& corner : solid.Faces.emplace_back(face.rbegin(), face.rend()))
            corner = base[corner];
    }
    // The outline may be concave and Skin would cap it with a single face, so both caps are made
    // above from convex pieces.
    Skin(solid, {base, top}, false);
    return solid;
}

Solid Solids::Rod(std::span<const Vector3> points, float radius, float endRadius, int sides) {
    Solid solid;
    std::vector<Loop> loops;
    // The start must not be nearly parallel to the heading, or the cross product below would all
    // but vanish.
    Vector3 right = std::abs(Heading(points, 0).x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 heading = Heading(points, i);
        const Vector3 forward = glm::normalize(glm::cross(right, heading));
        // Carrying `right` on from point to point, squared up to each new heading, keeps the tube
        // from twisting.
        right = glm::cross(heading, forward);
        const float size = glm::mix(radius, endRadius, static_cast<float>(i) / (points.size() - 1));
        loops.push_back(AddCircle(solid, points[i], right * size, forward * size, sides));
    }
    Skin(solid, loops);
    return solid;
}

Solid Solids::Torus(float radius, float thickness, float degrees, int sides) {
    constexpr int TUBE_SIDES = 4;
    Solid solid;
    std::vector<Loop> loops;
    for (int i = 0; i <= sides; ++i) {
        const float angle = glm::radians(degrees) * i / sides;
        const Vector3 out(std::cos(angle), 0, std::sin(angle));
        loops.push_back(
            AddCircle(solid, out * radius, out * thickness, {0, -thickness, 0}, TUBE_SIDES));
    }
    // A full ring ends where it began and needs no caps; an arc has two open ends.
    Skin(solid, loops, degrees < 360);
    return solid;
}

Solid Solids::Ribbon(std::span<const Vector2> points, float width) {
    Solid solid;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 heading = Heading(points, i) * (width / 2);
        const int left = solid.AddCorner({points[i].x - heading.y, 0, points[i].y + heading.x});
        const int right = solid.AddCorner({points[i].x + heading.y, 0, points[i].y - heading.x});
        // Each point adds exactly two corners, so the pair before lies two indices back.
        if (i > 0) solid.Faces.push_back({left - 2, left, right, right - 2});
    }
    return solid;
}

// Each pass replaces an edge from 0 to 4 by points at 1 and 3. Open or closed, the line doubles
// its points per pass, so 3 become 12. An open line must not be empty, as its first point is read
// at once.
std::vector<Vector2> RoundOff(std::span<const Vector2> line, bool isClosed) {
    std::vector<Vector2> points(line.begin(), line.end());
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vector2> cut;
        if (!isClosed) cut.push_back(points.front());
        for (std::size_t i = 0; i < points.size() - (isClosed ? 0 : 1); ++i) {
            const Vector2 next = points[(i + 1) % points.size()];
            cut.push_back(glm::mix(points[i], next, 0.25f));
            cut.push_back(glm::mix(points[i], next, 0.75f));
        }
        if (!isClosed) cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

} // namespace Vornhal
