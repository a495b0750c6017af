#pragma once

#include "Engine/Images/TextLayout.h"
#include "Engine/Ui/BoxStyle.h"
#include "Engine/Ui/Widget.h"

namespace Vornhal {

/// Words in the game's typeface. They wrap at the box's width and shrink when the box is too small
/// for them. Only a text that its file marks as rich is read as markup.
class Text final : public Graphic {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    /// Even at its smallest size it does not fit, so its end is cut off.
    bool Overflows() const;

    /// The size at which it is shown, after shrinking.
    float FittedSize() const;

    /// The text at full size, with no line broken that it does not break itself.
    TextLayout Unwrapped() const { return Set(_fontSize, std::nullopt); }

    float ContentWidth() const override { return UnwrappedSize().x; }
    float ContentHeight(float width) const override;
    void Paint(Painter& painter, const Rect& area) const override;

private:
    struct Fitted {
        Vector2 Room;
        float Size;
        bool Overflows;
        TextLayout Lines;
    };

    struct Rasterized {
        float Scale;
        TextInk Ink;
        std::shared_ptr<const Bitmap> Picture;
    };

    void OnEnable() override;
    void OnDisable() override;

    TextLayout Set(float size, std::optional<float> width) const;
    Vector2 UnwrappedSize() const;
    const Fitted& FitInto(Vector2 room) const;
    const Fitted& FitIntoBox() const;

    std::string _text;
    float _fontSize = 26;
    bool _isBold = false;
    bool _isRich = false;
    TextAlign _align = TextAlign::Left;
    /// As a share of the full size.
    float _shrinksTo = 0.7f;
    bool _wraps = true;
    Align _verticalAlign = Align::Center;
    float _outline = 0;
    Color _outlineColor = Color::BLACK;

    mutable std::optional<Vector2> _unwrappedSize;
    mutable std::optional<Fitted> _fitted;
    mutable std::optional<Rasterized> _rasterized;
};

} // namespace Vornhal
