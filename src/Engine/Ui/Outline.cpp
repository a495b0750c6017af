/*
 * Builds shapes as rows of corners and cuts partly filled ones out of them. RoundedRectangle makes
 * the corners; PartOf keeps a share, either by overlapping the shape with a shifted copy of itself
 * or, for Clock, by cutting a sector round the centre. The cuts rely on the counter-clockwise
 * order, in which the inside lies to the left of each edge.
 */
#include "Engine/Ui/Outline.h"

#include <cmath>
#include <utility>

namespace Vornhal {
namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// What lies to the left of the line from `start` along `direction`.
Outline LeftOf(const Outline& shape, Vector2 start, Vector2 direction) {
    Outline kept;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vector2& from = shape[i];
        const Vector2& to = shape[(i + 1) % shape.size()];
        const float fromSide = Cross(direction, from - start);
        const float toSide = Cross(direction, to - start);
        // A corner exactly on the line is kept here, and its product of 0 below adds no second
        // point.
        if (fromSide >= 0) kept.push_back(from);
        // The sides measure distance from the line, so 3 and -1 put the crossing at 3 / 4 of the
        // edge.
        if (fromSide * toSide < 0)
            kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

// Cuts the shape by the shifted copy's edges, one after another. For a bar 100 wide at a share of
// 0.25, the copy moves 75 to the left and the leftmost 25 remain, ending in the shape's own
// right-hand curve.
Outline OverlapWithItself(const Outline& shape, Vector2 shift) {
    Outline overlap = shape;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vector2 edge = shape[(i + 1) % shape.size()] - shape[i];
        // Only the edges that lead the way in can cut anything off.
        if (Cross(edge, shift) > 1e-3f) overlap = LeftOf(overlap, shape[i] + shift, edge);
    }
    return overlap;
}

/// Where a ray from a point inside leaves the shape.
Vector2 Exit(const Outline& shape, Vector2 origin, Vector2 direction) {
    float distance = INFINITY;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vector2 edge = shape[(i + 1) % shape.size()] - shape[i];
        // Positive only for edges that the ray crosses on its way out; the nearest of them is the
        // exit.
        const float approach = Cross(direction, edge);
        if (approach > 1e-3f)
            distance = std::min(distance, Cross(shape[i] - origin, edge) / approach);
    }
    return std::isinf(distance) ? origin : origin + direction * distance;
}

// Bearings start at 0 at the top and grow clockwise, so sorting them downwards gives
// counter-clockwise order. A sweep of a quarter turn yields the centre, the exit on the right, the
// corners between, and the exit at the top.
Outline Sector(const Outline& shape, Vector2 center, float sweep) {
    const auto bearing = [&](Vector2 point) {
        return Math::Repeat(std::atan2(point.x - center.x, point.y - center.y), 2 * Math::PI);
    };
    Outline sector = shape;
    std::erase_if(sector, [&](Vector2 point) { return bearing(point) >= sweep; });
    std::ranges::sort(sector, std::greater(), bearing);
    sector.insert(sector.begin(),
                  {center, Exit(shape, center, {std::sin(sweep), std::cos(sweep)})});
    sector.push_back(Exit(shape, center, {0, 1}));
    return sector;
}

} // namespace

Outline RoundedRectangle(const Rect& rect, float radius, int steps) {
    // A negative radius becomes 0 and still gives steps + 1 points to each corner, so outlines
    // made with equal steps match point for point.
    radius = std::max(std::min({radius, rect.Size().x / 2, rect.Size().y / 2}), 0.f);
    const Rect centers = rect.Expanded(-radius);
    Outline outline;
    float angle = 0;
    for (const Vector2& corner : {Vector2(1, 1), Vector2(0, 1), Vector2(0, 0), Vector2(1, 0)}) {
        for (int step = 0; step <= steps; ++step) {
            const float turn = angle + Math::PI / 2 * step / std::max(steps, 1);
            outline.push_back(centers.PointAt(corner) +
                              radius * Vector2(std::cos(turn), std::sin(turn)));
        }
        angle += Math::PI / 2;
    }
    return outline;
}

Outline PartOf(const Outline& shape, const Rect& bounds, float share, FillFrom from) {
    if (share >= 1) return shape;
    if (share <= 0) return {};
    const Vector2 missing = bounds.Size() * (1 - share);
    switch (from) {
    case FillFrom::Left: return OverlapWithItself(shape, {-missing.x, 0});
    case FillFrom::Right: return OverlapWithItself(shape, {missing.x, 0});
    case FillFrom::Bottom: return OverlapWithItself(shape, {0, -missing.y});
    case FillFrom::Top: return OverlapWithItself(shape, {0, missing.y});
    case FillFrom::Clock: break;
    }
    return Sector(shape, bounds.Center(), share * 2 * Math::PI);
}

} // namespace Vornhal
