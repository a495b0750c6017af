#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/Images/Bitmap.h"

struct _PangoLayout; // NOLINT(bugprone-reserved-identifier): the library's own name

namespace Vornhal {

template <class T>
class Type;

enum class TextAlign { Left, Center, Right };

/// Two fonts, each named as Pango names them: family, then style.
struct Typeface {
    static void Describe(Type<Typeface>& type);

    std::string Regular = "Sans";
    std::string Bold = "Sans Bold";
};

struct TextStyle {
    float Size = 26;
    bool IsBold = false;
    /// The text is Pango markup. Markup that does not parse is shown as it stands.
    bool IsRich = false;
    TextAlign Align = TextAlign::Left;
};

struct TextInk {
    Color Fill;
    Color Outline;
    float OutlineWidth = 0;

    bool operator==(const TextInk&) const = default;
};

/// A text set in lines. It measures the same at whatever scale it is drawn.
class TextLayout {
public:
    /// Without a width, lines break only where the text does. A word wider than it sticks out.
    TextLayout(std::string_view text, const Typeface& typeface, const TextStyle& style,
               std::optional<float> wrapWidth);

    Vector2 Size() const;

    /// Breaks words and drops the end of the text, as far as is needed to stay inside.
    void CutTo(Vector2 size);

    /// The text at `scale` pixels a unit, with a border of `Border(...)` pixels all round.
    Bitmap Rasterize(float scale, const TextInk& ink) const;
    int Border(float scale, const TextInk& ink) const;

    /// Between a byte's place in a single line and its distance from the line's left end.
    float OffsetOf(std::size_t index) const;
    std::size_t IndexAt(float offset) const;

private:
    std::unique_ptr<_PangoLayout, void (*)(void*)> _layout;
    float _fontSize;
};

/// Text that reads as itself inside markup.
std::string EscapeMarkup(std::string_view text);

/// The text with every broken UTF-8 sequence replaced by a mark.
std::string MakeValidUtf8(std::string_view text);

} // namespace Vornhal
