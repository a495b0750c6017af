#pragma once

#include <vector>

#include "Engine/Core/Rect.h"

namespace Vornhal {

/// The corners of a shape, counter-clockwise. All of the shape can be seen from the first.
using Outline = std::vector<Vector2>;

/// The end from which a partly filled shape grows. `Clock` sweeps clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clock };

/// Each corner is an arc of `steps` straight pieces. A radius too large gives a pill or a circle.
Outline RoundedRectangle(const Rect& rect, float radius, int steps);

/// A share within 0..1 of a convex shape that spans `bounds`. A bar's moving end keeps its curve.
Outline PartOf(const Outline& shape, const Rect& bounds, float share, FillFrom from);

} // namespace Vornhal
