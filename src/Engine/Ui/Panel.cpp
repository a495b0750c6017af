/*
 * Paints panels and pictures through one routine, PaintShape, which lays shadow, lip, face and
 * outline over each other in that order. Panel hands it the snapped area without a texture; Image
 * first works out where the whole picture lies and then passes that place along with a bitmap of
 * matching size.
 */
#include "Engine/Ui/Panel.h"

#include "Engine/Ui/Box.h"

namespace Vornhal {
namespace {

constexpr Color LIP_SHADE{0.8f, 0.76f, 0.68f};
constexpr float LARGEST_BITMAP = 4096;

} // namespace

void Panel::Describe(Type<Panel>& type) {
    type.Base<Graphic>()
        .Field("radius", &Panel::_radius)
        .Property("fill", &Panel::FillAmount, &Panel::SetFillAmount)
        .Field("fillFrom", &Panel::_fillFrom)
        .Field("outline", &Panel::_outline)
        .Field("outlineColor", &Panel::_outlineColor)
        .Field("shadow", &Panel::_shadow)
        .Field("shadowColor", &Panel::_shadowColor)
        .Field("lip", &Panel::_lip);
}

void Panel::Paint(Painter& painter, const Rect& area) const {
    PaintShape(painter, painter.Snapped(area), {});
}

void Panel::PaintShape(Painter& painter, const Rect& rect, const Painter::Picture& picture) const {
    if (rect.IsEmpty()) return;
    // The shadow fades together with the panel's own colour.
    painter.Shadow(rect, _radius, _shadow, _shadowColor.WithAlpha(_shadowColor.A * GetColor().A));

    Rect face = rect;
    if (_lip > 0) {
        // The lip takes its height from the bottom of the face; the limit keeps a lip taller than
        // the panel from turning the face upside down.
        face.Min.y = std::min(rect.Min.y + _lip, rect.Max.y);
        // It reaches just under the face, so that no seam shows between the two.
        const float overlap = 1 / painter.PixelsPerUnit();
        painter.Rim(rect, _radius, face.Expanded(-overlap), _radius - overlap,
                    GetColor() * LIP_SHADE);
    }
    // SetFillAmount limits the share to 1, so the exact comparison holds for a full panel. Only
    // this hard-edged fill can discard what it hides.
    if (_radius == 0 && _fillAmount == 1) {
        painter.Fill(face, GetColor(), picture);
    } else {
        painter.Fill(PartOf(painter.Rounded(face, _radius), face, _fillAmount, _fillFrom),
                     GetColor(), picture);
    }
    // Follows the whole face, so a partly filled bar still shows its full outline.
    painter.Stroke(face, _radius, _outline, _outlineColor);
}

void Image::Describe(Type<Image>& type) {
    type.Base<Panel>().Field("sprite", &Image::_sprite).Field("fit", &Image::_fit);
}

void Image::Paint(Painter& painter, const Rect& area) const {
    const Rect inner = GetBox().Style().Padding.Inside(area);
    if (!_sprite || inner.IsEmpty() || GetColor().A <= 0) return;

    Vector2 scale = inner.Size() / _sprite.Size();
    // A sprite of 100 by 50 in a box of 80 by 80 has scales 0.8 and 1.6: Contain takes 0.8 and
    // gives 80 by 40, Cover takes 1.6 and gives 160 by 80.
    if (_fit == Fit::Contain) scale = Vector2(std::min(scale.x, scale.y));
    if (_fit == Fit::Cover) scale = Vector2(std::max(scale.x, scale.y));

    // The size is rounded apart from the place, so that a moving picture keeps its bitmap.
    const Vector2 pixels = glm::round(_sprite.Size() * scale * painter.PixelsPerUnit());
    const Vector2 size = pixels / painter.PixelsPerUnit();
    const Vector2 corner = painter.Snapped(Rect().Moved(inner.Center() - size / 2.f)).Min;
    const Rect whole{corner, corner + size};
    // Limits only the bitmap; a larger picture is stretched over its full place.
    const glm::ivec2 bitmapSize = glm::min(pixels, LARGEST_BITMAP);
    // Cover paints just the inner box while the texture spans `whole`, so what hangs over is never
    // drawn.
    PaintShape(painter, _fit == Fit::Cover ? painter.Snapped(inner) : whole,
               {_sprite.Rasterize(bitmapSize.x, bitmapSize.y), whole});
}

} // namespace Vornhal
