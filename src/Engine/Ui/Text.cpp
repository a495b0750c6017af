/*
 * Sets a string in lines, shrinks it until it fits its box and draws it as a bitmap. The unwrapped
 * size, the fitted lines and the bitmap are each cached. A new string clears the first two, and a
 * new fit drops the bitmap, so Paint has to fetch the fit before it looks at the bitmap.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Ui/Box.h"
#include "Engine/Ui/Painter.h"

namespace Vornhal {
namespace {

/// Forgives the rounding in a box that was made to this text's measure.
constexpr float SLACK = 0.25f;
constexpr float SHRINK_STEP = 0.95f;

} // namespace

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Property("content", &Text::GetText, &Text::SetText)
        .Field("fontSize", &Text::_fontSize)
        .Field("bold", &Text::_isBold)
        .Field("rich", &Text::_isRich)
        .Field("textAlign", &Text::_align)
        .Field("verticalAlign", &Text::_verticalAlign)
        .Field("shrinksTo", &Text::_shrinksTo)
        .Field("wrap", &Text::_wraps)
        .Field("outline", &Text::_outline)
        .Field("outlineColor", &Text::_outlineColor);
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _unwrappedSize.reset();
    _fitted.reset();
    if (IsActiveAndEnabled()) GetBox().InvalidateLayout();
}

bool Text::Overflows() const {
    return !_text.empty() && FitIntoBox().Overflows;
}

float Text::FittedSize() const {
    return FitIntoBox().Size;
}

float Text::ContentHeight(float width) const {
    // At this width no line would be wrapped, so the cached size answers without setting the text
    // again.
    if (!_wraps || width + SLACK >= UnwrappedSize().x) return UnwrappedSize().y;
    return Set(_fontSize, width + SLACK).Size().y;
}

void Text::Paint(Painter& painter, const Rect& area) const {
    const Rect inner = GetBox().Style().Padding.Inside(area);
    if (_text.empty() || inner.IsEmpty() || GetColor().A <= 0) return;
    const TextLayout& lines = FitInto(inner.Size()).Lines;

    // Plain letters are drawn white and then tinted, so that a change of colour costs nothing.
    const bool isTinted = !_isRich && _outline == 0;
    // Rich or outlined text has its colours in the bitmap. Its ink is opaque, and the alpha is
    // applied when the bitmap is filled in, so that a fade needs no new bitmap.
    const TextInk ink{isTinted ? Color::WHITE : GetColor().WithAlpha(1), _outlineColor, _outline};
    const float scale = painter.PixelsPerUnit();
    if (!_rasterized || _rasterized->Scale != scale || _rasterized->Ink != ink) {
        _rasterized = {scale, ink, std::make_shared<Bitmap>(lines.Rasterize(scale, ink))};
    }

    const Bitmap& bitmap = *_rasterized->Picture;
    // A fraction of the room, from the bottom left. The number of the TextAlign is halved to get
    // it, so the order of that enum matters.
    const Vector2 spot{static_cast<int>(_align) / 2.f, _verticalAlign == Align::Start ? 1
                                                       : _verticalAlign == Align::End ? 0
                                                                                      : 0.5f};
    // Puts the same fraction of the text on that spot: centred text of 40 by 20 starts 20 to the
    // left of it and 10 above. The bitmap's border is then added outwards, turned from pixels into
    // units.
    const Vector2 topLeft = inner.PointAt(spot) + lines.Size() * (Vector2(0, 1) - spot) +
                            Vector2(-1, 1) * float(lines.Border(scale, ink)) / scale;
    // Only the corner is snapped, so the size stays that of the bitmap at this scale.
    const Rect placed = Rect{{0, -bitmap.Height / scale}, {bitmap.Width / scale, 0}}.Moved(
        painter.Snapped({topLeft, topLeft}).Min);
    painter.Fill(placed, isTinted ? GetColor() : Color::WHITE.WithAlpha(GetColor().A),
                 {_rasterized->Picture, placed});
}

void Text::OnEnable() {
    GetBox().InvalidateLayout();
}

void Text::OnDisable() {
    GetBox().InvalidateLayout();
}

TextLayout Text::Set(float size, std::optional<float> width) const {
    const auto typeface = Use<Assets>().Load<Typeface>("settings/typeface");
    return {_text, *typeface, {size, _isBold, _isRich, _align}, _wraps ? width : std::nullopt};
}

Vector2 Text::UnwrappedSize() const {
    if (!_unwrappedSize) _unwrappedSize = glm::ceil(Unwrapped().Size());
    return *_unwrappedSize;
}

const Text::Fitted& Text::FitInto(Vector2 room) const {
    // Rooms that are almost equal count as the same, so that rounding does not set the text anew.
    // The returned reference holds only until the next fit for another room or the next change of
    // the text.
    if (_fitted && glm::distance(_fitted->Room, room) < 0.01f) return *_fitted;
    _rasterized.reset();
    const float smallest = std::max(_fontSize * _shrinksTo, 1.f);
    // With size 26 and a share of 0.7 the tries are 26, 24.7, 23.47 and so on, ending at 18.2. The
    // maximum lands on the smallest size itself, which is what ends the loop; a text that still
    // does not fit is cut.
    for (float size = _fontSize;; size = std::max(size * SHRINK_STEP, smallest)) {
        TextLayout lines = Set(size, room.x + SLACK);
        const bool fits = glm::all(glm::lessThanEqual(lines.Size(), room + 2 * SLACK));
        if (!fits && size > smallest) continue;
        if (!fits) lines.CutTo({room.x, _wraps ? room.y : 0});
        return _fitted.emplace(Fitted{room, size, !fits, std::move(lines)});
    }
}

const Text::Fitted& Text::FitIntoBox() const {
    return FitInto(GetBox().Style().Padding.Inside({{}, GetBox().Size()}).Size());
}

} // namespace Vornhal
