/*
 * Sizes a tree of boxes and gives each one its rectangle. Measuring runs upwards: NaturalWidth,
 * NaturalHeight and Minimum ask the children in the flow and remember answers in `_known`.
 * Arranging runs downwards: Arrange hands its room to ArrangeFlow and ArrangeAnchored, both end in
 * Place, and that calls Arrange on the child. Remembered answers stand until Forget is called, so
 * a change of style or content may go unnoticed before then, here and in the boxes above that
 * measured this one.
 */
#include "Engine/Ui/BoxLayout.h"

#include "Engine/Ui/Box.h"

namespace Vornhal {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

using Kind = Length::Kind;

/// One child's claim on a row or column.
struct Claim {
    float Weight;
    float Min;
    float Max;
};

/// Shares out `room` by weight, as far as each claim's limits allow.
std::vector<float> ShareOut(const std::vector<Claim>& claims, float room) {
    std::vector<float> sizes(claims.size());
    // Each call overwrites `sizes`, so the last call decides what ShareOut returns.
    const auto totalAt = [&](float perWeight) {
        float total = 0;
        for (std::size_t i = 0; i < claims.size(); ++i) {
            const auto& [weight, min, max] = claims[i];
            // The minimum wins over the maximum, and a claim of weight 0 stays at its minimum
            // whatever `perWeight` is.
            total += sizes[i] = std::max(min, std::min(weight * perWeight, max));
        }
        return total;
    };

    // The total rises in straight pieces, which bend wherever a claim meets one of its limits.
    std::vector<float> bends{0};
    for (const auto& [weight, min, max] : claims) {
        // Capping the maximum at `room` keeps the bend finite for a claim without an upper limit.
        // Weight 0 is skipped, as it has no bend and would divide by zero.
        if (weight > 0) bends.insert(bends.end(), {min / weight, std::min(max, room) / weight});
    }
    std::ranges::sort(bends);
    for (std::size_t i = 1; i < bends.size(); ++i) {
        const float low = totalAt(bends[i - 1]);
        const float high = totalAt(bends[i]);
        if (high < room) continue;
        // Between two bends the total is a straight line, so interpolation hits `room` directly.
        // With weights 1 and 1, minimums 0 and 60, no maximums and a room of 100, the total is 60
        // at 0 and 120 at 60, which gives 40 per weight and sizes of 40 and 60.
        totalAt(Math::Lerp(bends[i - 1], bends[i], Math::InverseLerp(low, high, room)));
        return sizes;
    }
    // Reached when no claim has a weight, or when all of them at their largest still leave room
    // over.
    totalAt(bends.back());
    return sizes;
}

/// Rows start at the left and columns at the top.
float FractionOf(Align align, int axis) {
    // Stretch counts as the middle, so a stretched child that a limit keeps smaller than its cell
    // ends up centred.
    const float fromStart = align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
    return axis == X ? fromStart : 1 - fromStart;
}

float Gaps(const BoxStyle& style, std::size_t childCount) {
    // Without the test, a count of 0 would wrap around to a huge unsigned number.
    return childCount > 1 ? style.Gap * (childCount - 1) : 0;
}

} // namespace

void BoxLayout::Arrange(const Rect& area) {
    // Only the size matters: the children's areas are relative to this box, so a mere move leaves
    // them valid.
    const bool isUnchanged = _known.IsArranged && area.Size() == _area.Size();
    _area = area;
    if (isUnchanged) return;

    const Rect whole{{}, area.Size()};
    Rect inner = Style().Padding.Inside(whole);
    _overhang =
        Style().Scrolls ? std::max(ChildrenHeight(inner.Size().x) - inner.Size().y, 0.f) : 0;
    // The flow area grows downwards while its top stays put. Children 500 high in an inner height
    // of 300 give an overhang of 200, and the flow then has its full 500 to share out.
    inner.Min.y -= _overhang;
    ArrangeFlow(inner);
    for (Box* child : _box.Children()) {
        // Pinned children are placed against the whole box, so neither padding nor overhang shifts
        // them.
        if (child->Style().Anchor) child->GetLayout().ArrangeAnchored(whole);
    }
    _known.IsArranged = true;
}

const BoxStyle& BoxLayout::Style() const {
    return _box.Style();
}

// Pinned children are left out, so they count neither in the measurements nor in the gaps.
std::vector<BoxLayout*> BoxLayout::InFlow() const {
    std::vector<BoxLayout*> children;
    for (Box* child : _box.Children()) {
        if (!child->Style().Anchor) children.push_back(&child->GetLayout());
    }
    return children;
}

float BoxLayout::NaturalWidth() {
    if (_known.Width) return *_known.Width;
    const BoxStyle& style = Style();
    float width = style.Width.Value;
    if (style.Width.Is != Kind::Units && style.Aspect > 0 && style.Height.Is == Kind::Units) {
        width = style.Height.Value * style.Aspect;
    } else if (style.Width.Is != Kind::Units) {
        // A share is measured like Auto here, because there is no room yet for it to be a share
        // of.
        const auto children = InFlow();
        std::vector<float> widths;
        float inner = _box.ContentWidth();
        for (BoxLayout* child : children) {
            widths.push_back(child->NaturalWidth());
            inner = std::max(inner, widths.back() + child->Style().Margin.Sum().x);
        }
        if (style.Layout == Flow::Row) inner = std::max(inner, NaturalRun(children, widths));
        width = inner + style.Padding.Sum().x;
    }
    return _known.Width.emplace(Limited(X, width));
}

float BoxLayout::NaturalHeight(float width) {
    const BoxStyle& style = Style();
    if (style.Height.Is == Kind::Units) return Limited(Y, style.Height.Value);
    if (style.Aspect > 0) return Limited(Y, width / style.Aspect);
    // Only the latest width is remembered; asking for another one measures again. The empty
    // optional differs from every width, so the first question is always measured.
    if (_known.HeightAskedAt != width) {
        const float inner = std::max(width - style.Padding.Sum().x, 0.f);
        const float height = std::max(_box.ContentHeight(inner), ChildrenHeight(inner));
        _known.Height = Limited(Y, height + style.Padding.Sum().y);
        _known.HeightAskedAt = width;
    }
    return _known.Height;
}

/// As small as it can be squeezed, with room still for all the fixed sizes inside it.
Vector2 BoxLayout::Minimum() {
    if (_known.Minimum) return *_known.Minimum;
    const BoxStyle& style = Style();
    const auto children = InFlow();
    Vector2 largest{};
    // Both axes start with the gaps, but a sum is used only along the flow.
    Vector2 sum(Gaps(style, children.size()));
    for (BoxLayout* child : children) {
        const Vector2 outer = child->Minimum() + child->Style().Margin.Sum();
        largest = glm::max(largest, outer);
        sum += outer;
    }
    // A scrolling box needs no height for its children, since they may run out at the bottom. The
    // box's own content is not counted either, so it can be squeezed down to its style's minimum.
    Vector2 size{style.Layout == Flow::Row ? sum.x : largest.x, style.Scrolls ? 0
                                                                : style.Layout == Flow::Column
                                                                    ? sum.y
                                                                    : largest.y};
    size += style.Padding.Sum();
    for (const int axis : {X, Y}) {
        size[axis] =
            Limited(axis, style.Size(axis).Is == Kind::Units ? style.Size(axis).Value : size[axis]);
    }
    return _known.Minimum.emplace(size);
}

float BoxLayout::ChildrenHeight(float innerWidth) {
    const auto children = InFlow();
    const bool isRow = Style().Layout == Flow::Row;
    // The height of the room is passed as 0 because it is what is being measured.
    const auto widths = isRow ? ShareRun(children, X, {innerWidth, 0}) : std::vector<float>();
    std::vector<float> heights;
    float tallest = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        BoxLayout& child = *children[i];
        const Vector2 margin = child.Style().Margin.Sum();
        const bool stretches = AlignOf(child) == Align::Stretch;
        heights.push_back(child.NaturalHeight(
            isRow ? widths[i] : child.WidthIn(innerWidth - margin.x, stretches)));
        tallest = std::max(tallest, heights.back() + margin.y);
    }
    return Style().Layout == Flow::Column ? NaturalRun(children, heights) : tallest;
}

/// The length of a row or column in which no child gets less than its entry of `sizes`.
float BoxLayout::NaturalRun(const std::vector<BoxLayout*>& children,
                            const std::vector<float>& sizes) const {
    const int axis = Style().Layout == Flow::Row ? X : Y;
    float run = Gaps(Style(), children.size());
    float weights = 0;
    float perWeight = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const BoxStyle& child = children[i]->Style();
        run += child.Margin.Sum()[axis] + (child.Grow > 0 ? 0 : sizes[i]);
        weights += child.Grow;
        // Growing children are sized by weight alone, so the neediest one sets the scale for all.
        // Two that need 100 each, with weights 1 and 2, make a run of 300: they get 100 and 200.
        if (child.Grow > 0) perWeight = std::max(perWeight, sizes[i] / child.Grow);
    }
    return run + weights * perWeight;
}

/// The children's sizes along the flow. Those that grow share what is left; when nothing is, the
/// others are squeezed in proportion.
std::vector<float> BoxLayout::ShareRun(const std::vector<BoxLayout*>& children, int axis,
                                       Vector2 room) {
    float run = room[axis] - Gaps(Style(), children.size());
    for (const BoxLayout* child : children) run -= child->Style().Margin.Sum()[axis];

    std::vector<Claim> growing;
    std::vector<Claim> squeezed;
    float needed = 0;
    for (BoxLayout* child : children) {
        const BoxStyle& style = child->Style();
        const Vector2 across = room - style.Margin.Sum();
        // A growing child starts from its minimum, and that is all it adds to `needed`.
        float size = child->Minimum()[axis];
        if (style.Grow > 0) {
            growing.push_back({style.Grow, size, style.MaxSize(axis)});
        } else {
            if (style.Size(axis).Is == Kind::Share) {
                // The share is taken after gaps and margins, so two children at 50% fit exactly: a
                // room of 210 with a gap of 10 gives each 100.
                size = child->Limited(axis, style.Size(axis).Value * run);
            } else if (axis == Y) {
                size = child->NaturalHeight(
                    child->WidthIn(across.x, AlignOf(*child) == Align::Stretch));
            } else if (style.Aspect > 0 && style.Width.Is == Kind::Auto) {
                // Here the width follows from the height. Passing true for `stretches` makes an
                // automatic height take the room, so the width of 0 is never consulted.
                size = child->Limited(X, child->HeightIn(across.y, 0, true) * style.Aspect);
            } else {
                size = child->NaturalWidth();
            }
            growing.push_back({0, size, size});
        }
        // With its size as weight each child shrinks by the same factor until it meets its
        // minimum: 100 and 300 in a run of 200 become 50 and 150.
        squeezed.push_back({size, std::min(child->Minimum()[axis], size), size});
        needed += size;
    }
    // The small tolerance keeps rounding errors from squeezing children that just fit. Gaps and
    // margins alone can exceed the room, hence the floor at 0.
    return ShareOut(needed > run + 0.01f ? squeezed : growing, std::max(run, 0.f));
}

float BoxLayout::Limited(int axis, float size) const {
    // If the two limits contradict each other, the minimum wins.
    return std::max(Style().MinSize(axis), std::min(size, Style().MaxSize(axis)));
}

float BoxLayout::WidthIn(float room, bool stretches) {
    const auto [kind, value] = Style().Width;
    if (kind != Kind::Auto) return Limited(X, kind == Kind::Share ? value * room : value);
    // With an aspect the width takes the whole room at first, and Place trims it once the height
    // is known.
    return Limited(X, stretches || Style().Aspect > 0 ? room : std::min(NaturalWidth(), room));
}

float BoxLayout::HeightIn(float room, float width, bool stretches) {
    const auto [kind, value] = Style().Height;
    if (kind != Kind::Auto) return Limited(Y, kind == Kind::Share ? value * room : value);
    return Limited(Y, stretches ? room : std::min(NaturalHeight(width), room));
}

Align BoxLayout::AlignOf(const BoxLayout& child) const {
    return child.Style().AlignSelf.value_or(Style().AlignChildren);
}

void BoxLayout::ArrangeFlow(const Rect& inner) {
    const BoxStyle& style = Style();
    const auto children = InFlow();
    const int axis = style.Layout == Flow::Row ? X : Y;
    const bool runs = style.Layout != Flow::Stack;
    const auto sizes = runs ? ShareRun(children, axis, inner.Size()) : std::vector<float>();

    float spare = inner.Size()[axis] - Gaps(style, children.size());
    for (std::size_t i = 0; i < sizes.size(); ++i)
        spare -= sizes[i] + children[i]->Style().Margin.Sum()[axis];
    const Justify justify = style.JustifyChildren;
    // `spare` is negative when even the minimums do not fit; Center and End then push the first
    // child out beyond the start.
    float passed = justify == Justify::Center ? spare / 2 : justify == Justify::End ? spare : 0;
    // Spreading needs at least two children, or the division below would be by zero. A spare 60
    // among four children widens each gap by 20.
    const bool spreads = justify == Justify::Spread && children.size() > 1 && spare > 0;
    const float gap = style.Gap + (spreads ? spare / (children.size() - 1) : 0);

    for (std::size_t i = 0; i < children.size(); ++i) {
        BoxLayout& child = *children[i];
        Rect cell = inner;
        if (runs) {
            const float outer = sizes[i] + child.Style().Margin.Sum()[axis];
            // `passed` counts from the top in a column, while y points up. With the top at 300, 50
            // passed and an outer height of 40, the cell spans 210 to 250.
            cell.Min[axis] = axis == X ? inner.Min.x + passed : inner.Max.y - passed - outer;
            cell.Max[axis] = cell.Min[axis] + outer;
            passed += outer + gap;
        }
        cell = child.Style().Margin.Inside(cell);

        const Align align = AlignOf(child);
        const bool stretches = align == Align::Stretch;
        const float width =
            style.Layout == Flow::Row ? sizes[i] : child.WidthIn(cell.Size().x, stretches);
        const float height = style.Layout == Flow::Column
                                 ? sizes[i]
                                 : child.HeightIn(cell.Size().y, width, stretches);
        // The same fraction picks the point in the cell and the pivot of the child, so a corner
        // meets its own corner and a centre the centre.
        const Vector2 spot{FractionOf(align, X), FractionOf(align, Y)};
        child.Place({width, height}, cell.PointAt(spot), spot);
    }
}

// Must only be called while the style has an anchor, which is dereferenced below.
void BoxLayout::ArrangeAnchored(const Rect& parent) {
    const BoxStyle& style = Style();
    const Rect cell = style.Margin.Inside(parent);
    const auto roomFor = [&](int axis) {
        // With a pivot of its own the box may hang outside, so its parent does not squeeze it.
        const bool isFree = style.Pivot && style.Size(axis).Is == Kind::Auto && style.Aspect == 0;
        return isFree ? INFINITY : cell.Size()[axis];
    };
    const float width = WidthIn(roomFor(X), false);
    Place({width, HeightIn(roomFor(Y), width, false)}, cell.PointAt(style.Anchor->Fraction),
          style.Pivot.value_or(*style.Anchor).Fraction);
}

/// Puts the box's `pivot` on `point`, as large within `size` as its aspect lets it be.
void BoxLayout::Place(Vector2 size, Vector2 point, Vector2 pivot) {
    size = glm::max(size, 0.f);
    if (const float aspect = Style().Aspect; aspect > 0) {
        // Whichever side is too long gives way: 200 by 50 at an aspect of 2 becomes 100 by 50.
        size = glm::min(size, Vector2(size.y * aspect, size.x / aspect));
    }
    // A size of 100 by 50 with pivot (1, 1) on the point (300, 200) has its bottom left at (200,
    // 150).
    Arrange(Rect{{}, size}.Moved(point - size * pivot));
}

} // namespace Vornhal
