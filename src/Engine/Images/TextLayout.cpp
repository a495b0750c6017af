/*
 * Sets text with Pango and draws it into a bitmap with cairo. The constructor gives a PangoLayout
 * its font, alignment, width and text; measuring, cutting, drawing and caret lookup then work on
 * that same layout, so CutTo affects whatever is asked after it. Pango counts in integers,
 * PANGO_SCALE to a unit, and the methods convert on the way in and out. The scale comes in only
 * when drawing.
 */
#include "Engine/Images/TextLayout.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "Engine/Data/Type.h"
#include "Engine/Images/Drawing.h"

namespace Vornhal {
namespace {

using Font = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

Font FontNamed(const std::string& name) {
    return {pango_font_description_from_string(name.c_str()), pango_font_description_free};
}

// Takes ownership of a string allocated by GLib or Pango: copies it, then releases it with g_free.
// It must not be null.
std::string Take(char* text) {
    return std::unique_ptr<char, decltype(&g_free)>(text, g_free).get();
}

/// Without hinting, so that letters keep their places at every scale.
PangoLayout* NewLayout() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    pango_context_set_round_glyph_positions(context, false);
    PangoLayout* layout = pango_layout_new(context);
    cairo_font_options_destroy(options);
    // The layout holds its own reference to the context, so the caller has only the layout to
    // release.
    g_object_unref(context);
    return layout;
}

/// Sets bold runs in the bold font, which may be of another family than the regular one.
void UseBoldFont(PangoAttrList* attributes, const std::string& name) {
    const Font bold = FontNamed(name);
    // Pango hands out copies here, so the loop can insert into the original list. Each copy, and
    // the list itself, must be freed.
    GSList* all = pango_attr_list_get_attributes(attributes);
    for (const GSList* node = all; node; node = node->next) {
        auto* attribute = static_cast<PangoAttribute*>(node->data);
        if (attribute->klass->type == PANGO_ATTR_WEIGHT &&
            pango_attribute_as_int(attribute)->value >= PANGO_WEIGHT_SEMIBOLD) {
            auto* family = pango_attr_family_new(pango_font_description_get_family(bold.get()));
            // A new attribute covers the whole text, so it is narrowed to the bytes of the bold
            // run. For a plain text "abc" with "bc" in bold, that is 1 to 3.
            family->start_index = attribute->start_index;
            family->end_index = attribute->end_index;
            pango_attr_list_insert(attributes, family);
        }
        pango_attribute_destroy(attribute);
    }
    g_slist_free(all);
}

// Parses before it touches the layout. On false the layout is unchanged, and the constructor sets
// the markup as plain text instead.
bool TrySetMarkup(PangoLayout* layout, const std::string& markup, const Typeface& typeface) {
    PangoAttrList* attributes = nullptr;
    char* plain = nullptr;
    if (!pango_parse_markup(markup.c_str(), -1, 0, &attributes, &plain, nullptr, nullptr)) {
        return false;
    }
    UseBoldFont(attributes, typeface.Bold);
    pango_layout_set_text(layout, Take(plain).c_str(), -1);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    return true;
}

PangoAlignment ToPango(TextAlign align) {
    if (align == TextAlign::Left) return PANGO_ALIGN_LEFT;
    return align == TextAlign::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT;
}

// The logical rectangle, in Pango units. Its x is above 0 when centred or right-aligned text
// leaves a gap at the left of the wrap width, which is why callers subtract or add it.
PangoRectangle Extents(PangoLayout* layout) {
    PangoRectangle extents;
    pango_layout_get_extents(layout, nullptr, &extents);
    return extents;
}

void SetSource(cairo_t* context, Color color) {
    cairo_set_source_rgba(context, color.R, color.G, color.B, color.A);
}

} // namespace

void Typeface::Describe(Type<Typeface>& type) {
    type.Required("regular", &Typeface::Regular).Required("bold", &Typeface::Bold);
}

TextLayout::TextLayout(std::string_view text, const Typeface& typeface, const TextStyle& style,
                       std::optional<float> wrapWidth)
    : _layout(NewLayout(), g_object_unref), _fontSize(style.Size) {
    const Font font = FontNamed(style.IsBold ? typeface.Bold : typeface.Regular);
    // An absolute size does not depend on the screen's resolution. A size of 26 becomes 26 * 1024
    // Pango units.
    pango_font_description_set_absolute_size(font.get(), style.Size * PANGO_SCALE);
    pango_layout_set_font_description(_layout.get(), font.get());
    pango_layout_set_alignment(_layout.get(), ToPango(style.Align));
    if (wrapWidth) {
        // To Pango a width of -1 means no wrapping, so negative widths are raised to 0.
        pango_layout_set_width(_layout.get(), pango_units_from_double(std::max(*wrapWidth, 0.f)));
    }

    // Pango expects valid UTF-8. The repair can change the length, so the indices of OffsetOf and
    // IndexAt count bytes in the repaired text.
    const std::string valid = MakeValidUtf8(text);
    if (!style.IsRich || !TrySetMarkup(_layout.get(), valid, typeface)) {
        pango_layout_set_text(_layout.get(), valid.c_str(), -1);
    }
}

Vector2 TextLayout::Size() const {
    const PangoRectangle extents = Extents(_layout.get());
    return Vector2(extents.width, extents.height) / float(PANGO_SCALE);
}

void TextLayout::CutTo(Vector2 size) {
    pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_ellipsize(_layout.get(), PANGO_ELLIPSIZE_END);
    pango_layout_set_width(_layout.get(), pango_units_from_double(std::max(size.x, 0.f)));
    // Pango would read a negative height as a number of lines. At 0 it still shows one line.
    pango_layout_set_height(_layout.get(), pango_units_from_double(std::max(size.y, 0.f)));
}

/// Leaves room for the outline, and for letters that lean out of their line.
int TextLayout::Border(float scale, const TextInk& ink) const {
    // With a font size of 24, an outline of 1 and a scale of 2, this is (1 + 2) * 2 = 6 pixels.
    return static_cast<int>(std::ceil((ink.OutlineWidth + _fontSize / 12) * scale));
}

Bitmap TextLayout::Rasterize(float scale, const TextInk& ink) const {
    const int border = Border(scale, ink);
    const glm::ivec2 pixels = glm::ivec2(glm::ceil(Size() * scale)) + 2 * border;
    return DrawWithCairo(pixels.x, pixels.y, [&](cairo_t* context) {
        // A baseline between two rows of pixels would blur every letter on it.
        const float baseline = pango_layout_get_baseline(_layout.get()) * scale / PANGO_SCALE;
        // A baseline at 20.3 pixels is moved up by 0.3, so that it lies on a whole row below the
        // border.
        cairo_translate(context, border, border + std::round(baseline) - baseline);
        cairo_scale(context, scale, scale);
        // Closes the gap that alignment leaves at the left, as Size does not count it. Coming
        // after the scaling, the shift is in the layout's units.
        cairo_translate(context, -pango_units_to_double(Extents(_layout.get()).x), 0);
        if (ink.OutlineWidth > 0) {
            SetSource(context, ink.Outline);
            // A stroke runs along the middle of the letter's edge, and the fill drawn later covers
            // its inner half. Twice the width leaves OutlineWidth to be seen outside.
            cairo_set_line_width(context, 2 * ink.OutlineWidth);
            cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
            pango_cairo_layout_path(context, _layout.get());
            cairo_stroke(context);
        }
        SetSource(context, ink.Fill);
        pango_cairo_show_layout(context, _layout.get());
    });
}

float TextLayout::OffsetOf(std::size_t index) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(_layout.get(), static_cast<int>(index), &caret, nullptr);
    return static_cast<float>(pango_units_to_double(caret.x - Extents(_layout.get()).x));
}

std::size_t TextLayout::IndexAt(float offset) const {
    int index = 0;
    int lettersFurther = 0;
    // Undoes the subtraction in OffsetOf, to get back to the layout's own coordinates.
    const int x = pango_units_from_double(offset) + Extents(_layout.get()).x;
    pango_layout_xy_to_index(_layout.get(), x, 0, &index, &lettersFurther);
    const char* text = pango_layout_get_text(_layout.get());
    // Pango gives the start of the letter that was hit, and how many characters to go on if the
    // point is in its further half. Stepping by characters keeps the result off the middle of one:
    // the further half of a two-byte letter at 0 gives 2.
    return g_utf8_offset_to_pointer(text + index, lettersFurther) - text;
}

std::string EscapeMarkup(std::string_view text) {
    return Take(g_markup_escape_text(MakeValidUtf8(text).c_str(), -1));
}

std::string MakeValidUtf8(std::string_view text) {
    // The data of an empty view may be null, so it is not passed on.
    return text.empty() ? "" : Take(g_utf8_make_valid(text.data(), std::ssize(text)));
}

} // namespace Vornhal

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig's caches hold their memory by offsets, which the leak checker cannot follow, and
/// D-Bus keeps a buffer for the life of a process in which SDL has opened a window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif
