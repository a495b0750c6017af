/*
 * Describes an area by two corners and derives new rectangles from it without changing it. The
 * corners are not put in order, and a `Max` at or below `Min` on either axis means empty.
 */
#pragma once

#include "Engine/Core/Math.h"

namespace Vornhal {

/// An upright rectangle, by its lowest and its highest corner.
struct Rect {
    Vector2 Min{};
    Vector2 Max{};

    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) / 2.f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }

    /// `fraction` runs from (0, 0) at `Min` to (1, 1) at `Max`.
    Vector2 PointAt(Vector2 fraction) const { return Min + Size() * fraction; }
    // The floor avoids dividing by zero when the rectangle has no width or height.
    Vector2 FractionOf(Vector2 point) const { return (point - Min) / glm::max(Size(), 1e-6f); }

    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool Contains(const Rect& other) const { return Contains(other.Min) && Contains(other.Max); }

    // A negative amount shrinks: a width of 4 expanded by -3 becomes empty.
    Rect Expanded(float by) const { return {Min - by, Max + by}; }
    Rect Moved(Vector2 by) const { return {Min + by, Max + by}; }
    Rect Intersection(const Rect& other) const {
        // Spans 0..4 and 6..9 give 6..4, which `IsEmpty` reports.
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Vornhal
