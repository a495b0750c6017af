/*
 * Turns the text of data files into the lengths, insets and spots of a box's style. Describe ties
 * each key to a field, and the FromData methods parse the values that have a notation of their
 * own. Keys and enumerator names are thus part of the file format.
 */
#include "Engine/Ui/BoxStyle.h"

#include "Engine/Data/Type.h"

namespace Vornhal {
namespace {

/// Row by row, from the bottom left.
enum class SpotName {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight
};

} // namespace

Length Length::FromData(const DataNode& node, const ReadContext& context) {
    const std::string& text = node.Text();
    if (text == "Auto") return {};
    if (!text.ends_with('%')) return {Kind::Units, Read<float>(node, context)};
    // The percent sign is cut off before reading, so `50%` is stored as 0.5.
    return {Kind::Share,
            Read<float>(node.WithText(text.substr(0, text.size() - 1)), context) / 100};
}

Insets Insets::FromData(const DataNode& node, const ReadContext& context) {
    const auto sides = Read<std::vector<float>>(node, context);
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4) {
        node.Fail("expected one, two or four values");
    }
    // Sides count clockwise from the top, and the remainder repeats a shorter list: `[10, 20]`
    // gives 10 at the top and bottom, 20 at the right and left.
    const auto side = [&](std::size_t clockwise) { return sides[clockwise % sides.size()]; };
    return {{side(3), side(2)}, {side(1), side(0)}};
}

Spot Spot::FromData(const DataNode& node, const ReadContext& context) {
    if (node.IsList()) return {Read<Vector2>(node, context)};
    const int index = static_cast<int>(Read<SpotName>(node, context));
    // Relies on the order of SpotName: the remainder is the column, the quotient the row. Left is
    // 3, which gives (0, 1) and so (0, 0.5).
    return {Vector2(index % 3, index / 3) / 2.f};
}

void BoxStyle::Describe(Type<BoxStyle>& type) {
    type.Field("width", &BoxStyle::Width)
        .Field("height", &BoxStyle::Height)
        .Field("minWidth", &BoxStyle::MinWidth)
        .Field("minHeight", &BoxStyle::MinHeight)
        .Field("maxWidth", &BoxStyle::MaxWidth)
        .Field("maxHeight", &BoxStyle::MaxHeight)
        .Field("aspect", &BoxStyle::Aspect)
        .Field("grow", &BoxStyle::Grow)
        .Field("margin", &BoxStyle::Margin)
        .Field("alignSelf", &BoxStyle::AlignSelf)
        .Field("anchor", &BoxStyle::Anchor)
        .Field("pivot", &BoxStyle::Pivot)
        .Field("layout", &BoxStyle::Layout)
        .Field("gap", &BoxStyle::Gap)
        .Field("padding", &BoxStyle::Padding)
        .Field("align", &BoxStyle::AlignChildren)
        .Field("justify", &BoxStyle::JustifyChildren);
}

} // namespace Vornhal
