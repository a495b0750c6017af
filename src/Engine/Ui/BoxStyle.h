#pragma once

#include <cmath>
#include <optional>

#include "Engine/Core/Rect.h"
#include "Engine/Data/Reader.h"

namespace Vornhal {

template <class T>
class Type;

/// A width or a height: so many units, a share of the room there is, or left to the layout.
struct Length {
    enum class Kind { Auto, Units, Share };

    Kind Is = Kind::Auto;
    float Value = 0;

    /// `120`, `50%` or `Auto`.
    static Length FromData(const DataNode& node, const ReadContext& context);

    bool operator==(const Length&) const = default;
};

/// Space along the four edges.
struct Insets {
    Vector2 LeftBottom{};
    Vector2 RightTop{};

    /// `all`, `[vertical, horizontal]` or `[top, right, bottom, left]`.
    static Insets FromData(const DataNode& node, const ReadContext& context);

    Vector2 Sum() const { return LeftBottom + RightTop; }
    Rect Inside(const Rect& rect) const {
        const Vector2 min = rect.Min + LeftBottom;
        return {min, glm::max(min, rect.Max - RightTop)};
    }
};

/// A place in a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
struct Spot {
    Vector2 Fraction{0.5f};

    /// `[x, y]`, or a name such as `TopLeft` or `Center`.
    static Spot FromData(const DataNode& node, const ReadContext& context);

    bool operator==(const Spot&) const = default;
};

/// Children lie on top of each other, run from left to right, or from top to bottom.
enum class Flow { Stack, Row, Column };

/// Across the flow. A child with a size of its own is centred rather than stretched.
enum class Align { Stretch, Start, Center, End };

/// Where room that is left over along the flow goes.
enum class Justify { Start, Center, End, Spread };

/// How large a box wants to be, where, and how it arranges its children. See docs/screens.md.
struct BoxStyle {
    static void Describe(Type<BoxStyle>& type);

    /// By axis: 0 for the width and 1 for the height.
    const Length& Size(int axis) const { return axis == 0 ? Width : Height; }
    float MinSize(int axis) const { return axis == 0 ? MinWidth : MinHeight; }
    float MaxSize(int axis) const { return axis == 0 ? MaxWidth : MaxHeight; }

    Length Width, Height;
    float MinWidth = 0, MinHeight = 0;
    float MaxWidth = INFINITY, MaxHeight = INFINITY;
    /// Width over height; 0 for any.
    float Aspect = 0;
    /// Its weight in sharing out what the others in its row or column leave.
    float Grow = 0;
    Insets Margin;
    std::optional<Align> AlignSelf;

    /// Takes the box out of the flow and pins its pivot, by default the same spot, to its parent.
    std::optional<Spot> Anchor;
    std::optional<Spot> Pivot;

    Flow Layout = Flow::Stack;
    float Gap = 0;
    Insets Padding;
    Align AlignChildren = Align::Stretch;
    Justify JustifyChildren = Justify::Start;
    /// The children keep their heights and run out at the bottom, instead of being squeezed.
    bool Scrolls = false;
};

} // namespace Vornhal
