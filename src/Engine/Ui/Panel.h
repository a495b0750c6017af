#pragma once

#include "Engine/Images/Sprite.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/Widget.h"

namespace Vornhal {

/// A coloured rectangle, perhaps rounded, outlined, raised or only partly filled.
class Panel : public Graphic {
public:
    static void Describe(Type<Panel>& type);

    Panel() { SetBlocksPointer(true); }

    /// Within 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

    void Paint(Painter& painter, const Rect& area) const override;

protected:
    void PaintShape(Painter& painter, const Rect& rect, const Painter::Picture& picture) const;

private:
    float _radius = 0;
    float _fillAmount = 1;
    FillFrom _fillFrom = FillFrom::Left;
    float _outline = 0;
    Color _outlineColor = Color::BLACK;
    float _shadow = 0;
    Color _shadowColor = Color::BLACK.WithAlpha(0.3f);
    /// The height of a darker edge along the bottom, which makes a button look raised.
    float _lip = 0;
};

/// A picture, multiplied by the colour. With none it draws nothing.
class Image final : public Panel {
public:
    /// All of the picture is seen; or all of the box is covered; or both, by distorting it.
    enum class Fit { Contain, Cover, Stretch };

    static void Describe(Type<Image>& type);

    Image() { SetBlocksPointer(false); }

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    void Paint(Painter& painter, const Rect& area) const override;

private:
    Sprite _sprite;
    Fit _fit = Fit::Contain;
};

/// Shows what a camera has drawn, stretched over the box. With no texture it draws nothing.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<const RenderTexture>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<const RenderTexture> texture) { _texture = std::move(texture); }

    void Paint(Painter& painter, const Rect& area) const override {
        if (_texture) painter.Fill(painter.Snapped(area), GetColor(), {_texture, area});
    }

private:
    std::shared_ptr<const RenderTexture> _texture;
};

} // namespace Vornhal
