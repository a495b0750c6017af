/*
 * Turns shapes into vertices, indices and batches of the draw list. A drawing method first calls
 * Use to have a fitting batch at the end, then adds loops of vertices, and joins them by a fan for
 * a solid inside or by bands for an edge that fades. AddLoop applies the placement's transform and
 * tint, so the shapes themselves stay in the box's units. Later shapes lie over earlier ones, and
 * an opaque rectangle over the whole screen discards the batches before it.
 */
#include "Engine/Ui/Painter.h"

#include <cmath>
#include <utility>

namespace Vornhal {
namespace {

constexpr float SAME_POINT = 0.02f;
/// Keeps a sharp corner's smooth edge from growing a spike.
constexpr float LONGEST_MITRE = 2;
/// How far a shadow falls, as a share of its blur.
constexpr float SHADOW_DROP = 0.4f;
constexpr int SHADOW_BANDS = 4;

Outline WithoutRepeats(Outline shape) {
    const auto isSame = [](Vector2 a, Vector2 b) { return glm::distance(a, b) < SAME_POINT; };
    shape.erase(std::unique(shape.begin(), shape.end(), isSame), shape.end());
    // std::unique compares neighbours only, so the pair that closes the ring needs its own check.
    if (shape.size() > 1 && isSame(shape.front(), shape.back())) shape.pop_back();
    return shape;
}

/// The shape with each edge moved outwards.
Outline Grown(const Outline& shape, float by) {
    // Points to the right of an edge, which is outwards in counter-clockwise order. The index may
    // run past the end, so that the caller can add the size before it subtracts 1.
    const auto normal = [&](std::size_t edge) {
        const Vector2 along = shape[(edge + 1) % shape.size()] - shape[edge % shape.size()];
        return Math::Normalized(Vector2(along.y, -along.x));
    };
    Outline grown = shape;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vector2 mean = (normal(i + shape.size() - 1) + normal(i)) / 2.f;
        // Dividing by the squared length moves both edges by the full distance: at a right angle
        // the mean is (0.5, 0.5), its square 0.5, and the corner moves by (1, 1) times `by`. The
        // lower bound of 1/4 limits the move to twice `by`.
        grown[i] += mean * by / std::max(glm::dot(mean, mean), 1 / (LONGEST_MITRE * LONGEST_MITRE));
    }
    return grown;
}

} // namespace

Rect Painter::Snapped(const Rect& rect) const {
    const float scale = PixelsPerUnit();
    if (glm::mat2(_placement.ToScreen) != glm::mat2(scale)) return rect;
    const auto snap = [&](Vector2 point) {
        const Vector2 pixel = _placement.ScreenPoint(point);
        // Rounds to the nearest pixel, with a little more than a half so that 10.4995 goes up to
        // 11 just as 10.5 does; 10.4 still goes to 10. The correction is divided by the scale to
        // return to units.
        return point + (glm::floor(pixel + 0.501f) - pixel) / scale;
    };
    return {snap(rect.Min), snap(rect.Max)};
}

Outline Painter::Rounded(const Rect& rect, float radius) const {
    const float largest = std::min(rect.Size().x, rect.Size().y) / 2;
    return RoundedRectangle(rect, radius, StepsFor(std::min(radius, largest)));
}

void Painter::Fill(const Outline& shape, Color color, const Picture& picture) {
    const Outline corners = WithoutRepeats(shape);
    if (corners.size() < 3 || color.A <= 0) return;
    Use(picture.Source);
    // The solid part ends half a pixel inside the true edge and fades out half a pixel beyond it.
    // Grown keeps the number of corners, which AddBand needs.
    const Loop solid = AddLoop(Grown(corners, -Pixel() / 2), color, picture.Area);
    AddFan(solid);
    AddBand(solid, AddLoop(Grown(corners, Pixel() / 2), Color::CLEAR, picture.Area));
}

void Painter::Fill(const Rect& rect, Color color, const Picture& picture) {
    if (rect.IsEmpty() || color.A <= 0) return;
    Use(picture.Source);
    AddFan(AddLoop(RoundedRectangle(rect, 0, 0), color, picture.Area));

    // A bitmap never counts as opaque here, whatever the alpha of the colour.
    const bool isOpaque = color.A * _placement.Tint.A >= 1 &&
                          !std::holds_alternative<std::shared_ptr<const Bitmap>>(picture.Source);
    const Rect drawn = _placement.ScreenRect(rect).Intersection(_placement.Clip);
    if (isOpaque && drawn.Expanded(0.5f).Contains(_screen)) {
        // Nothing drawn so far can be seen any more.
        DrawList::Batch last = _list.Batches.back();
        // The rectangle has just added two triangles, the last 6 indices of a batch that earlier
        // shapes may share. A batch that starts at 30 with 18 indices becomes one that starts at
        // 42 with 6. Vertices and indices stay in the list; only the batches go.
        last.FirstIndex += last.IndexCount - 6;
        last.IndexCount = 6;
        _list.Batches = {last};
        _list.CoversScreen = true;
    }
}

void Painter::Stroke(const Rect& rect, float radius, float width, Color color) {
    if (width <= 0) return;
    width = std::max(width, Pixel());
    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    // The hole's radius shrinks by the width, so both arcs share a centre and the line stays
    // equally wide round the corners.
    Rim(rect, radius, rect.Expanded(-width), radius - width, color);
}

void Painter::Rim(const Rect& rect, float radius, const Rect& hole, float holeRadius, Color color) {
    if (color.A <= 0) return;
    // One step count serves all four loops, although their radii differ, because AddBand pairs
    // their vertices by index.
    const int steps = StepsFor(std::min({radius, rect.Size().x / 2, rect.Size().y / 2}));
    const auto loop = [&](const Rect& edge, float edgeRadius, float outwards, Color tint) {
        return AddLoop(RoundedRectangle(edge.Expanded(outwards), edgeRadius + outwards, steps),
                       tint);
    };
    Use({});
    const float soft = Pixel() / 2;
    const Loop outer = loop(rect, radius, -soft, color);
    const Loop inner = loop(hole, holeRadius, soft, color);
    // From the inside out: clear to solid across the hole's edge, solid up to the rectangle, then
    // solid to clear across its edge.
    AddBand(loop(hole, holeRadius, -soft, Color::CLEAR), inner);
    AddBand(inner, outer);
    AddBand(outer, loop(rect, radius, soft, Color::CLEAR));
}

void Painter::Shadow(const Rect& rect, float radius, float blur, Color color) {
    if (blur <= 0 || color.A <= 0) return;
    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    const auto loop = [&](float share) {
        // The innermost loop starts one pixel inside the rectangle, so that no gap shows beside
        // it. With a blur of 10, the second of four bands ends 5 units out less a pixel, 2 units
        // down, at 0.5 to the power 2.5, or about 0.18, of the alpha.
        const float reach = share * blur - Pixel();
        const Rect area = rect.Expanded(reach).Moved({0, -share * blur * SHADOW_DROP});
        return AddLoop(RoundedRectangle(area, radius + reach, StepsFor(radius + blur)),
                       color.WithAlpha(color.A * std::pow(1 - share, 2.5f)));
    };
    Use({});
    Loop inner = loop(0);
    for (int band = 1; band <= SHADOW_BANDS; ++band) {
        const Loop outer = loop(float(band) / SHADOW_BANDS);
        AddBand(std::exchange(inner, outer), outer);
    }
}

void Painter::Line(std::span<const Vector2> points, float width, Color color) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 step = points[i] - points[i - 1];
        // Two equal points have no direction; any will do, and the segment becomes a round dot.
        const Vector2 along = step == Vector2() ? Vector2(1, 0) : glm::normalize(step);
        // The radius is cut down to half the width, which makes both ends half circles. The loop
        // below then turns the capsule along the segment and moves it there.
        Outline capsule = Rounded(Rect{{}, {glm::length(step), 0}}.Expanded(width / 2), width);
        for (Vector2& point : capsule) {
            point = points[i - 1] + along * point.x + Vector2(-along.y, along.x) * point.y;
        }
        Fill(capsule, color);
    }
}

void Painter::Mesh(std::span<const Vector2> points, std::span<const std::uint32_t> indices,
                   Color color) {
    Use({});
    // The given indices count from 0 within `points`, so each is moved by where those start in the
    // list. One or two indices left over are ignored.
    const std::uint32_t first = AddLoop(points, color).First;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
}

/// The length of one pixel in the box's units.
float Painter::Pixel() const {
    // The lower bound keeps a box that is scaled to nothing from giving an infinite pixel; it
    // stays at 10 units or less.
    return 1 / std::max(glm::length(Vector2(_placement.ToScreen[0])), 0.1f);
}

int Painter::StepsFor(float radius) const {
    // Growing with the root keeps each straight piece within about a fifth of a pixel of the arc:
    // a radius of 16 pixels takes 6 steps, one of 64 takes 11.
    return static_cast<int>(std::ceil(1.3f * std::sqrt(std::max(radius, 0.f) * PixelsPerUnit())));
}

// Must come before any triangle, since AddTriangle counts into the last batch. Shapes in a row
// with equal texture and clip share one.
void Painter::Use(const DrawList::Texture& source) {
    auto& batches = _list.Batches;
    if (batches.empty() || batches.back().Source != source ||
        batches.back().Clip != _placement.Clip) {
        batches.push_back(
            {source, _placement.Clip, static_cast<std::uint32_t>(_list.Indices.size())});
    }
}

Painter::Loop Painter::AddLoop(std::span<const Vector2> points, Color color,
                               const Rect& pictureArea) {
    color = color * _placement.Tint;
    // Premultiplied by alpha, so that halfway to a clear vertex lies the same hue at half
    // strength.
    const Color tint{color.R * color.A, color.G * color.A, color.B * color.A, color.A};
    const Loop loop{static_cast<std::uint32_t>(_list.Vertices.size()),
                    static_cast<std::uint32_t>(points.size())};
    for (const Vector2& point : points) {
        const Vector2 uv = pictureArea.IsEmpty() ? Vector2() : pictureArea.FractionOf(point);
        _list.Vertices.push_back({_placement.ScreenPoint(point), uv, tint});
    }
    return loop;
}

void Painter::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _list.Indices.insert(_list.Indices.end(), {a, b, c});
    _list.Batches.back().IndexCount += 3;
}

// Fills the loop only if all of it can be seen from its first vertex.
void Painter::AddFan(Loop loop) {
    for (std::uint32_t i = 2; i < loop.Count; ++i) {
        AddTriangle(loop.First, loop.First + i - 1, loop.First + i);
    }
}

// Both loops must have the same count and start at the same corner; the remainder closes the ring.
void Painter::AddBand(Loop inner, Loop outer) {
    for (std::uint32_t i = 0; i < inner.Count; ++i) {
        const std::uint32_t next = (i + 1) % inner.Count;
        AddTriangle(inner.First + i, outer.First + i, outer.First + next);
        AddTriangle(inner.First + i, outer.First + next, inner.First + next);
    }
}

} // namespace Vornhal
