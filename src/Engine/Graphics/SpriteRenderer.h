#pragma once

#include "Engine/Graphics/Listed.h"
#include "Engine/Images/Sprite.h"

namespace Vornhal {

/// An unlit picture in the world, centred on its object and scaled with it.
class SpriteRenderer final : public Listed<SpriteRenderer, Renderer> {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// The width follows from the picture.
    float Height() const { return _height; }
    /// Otherwise it lies in its object's xy plane.
    bool FacesCamera() const { return _facesCamera; }
    /// Nothing in the world hides it.
    bool IsOnTop() const { return _isOnTop; }
    /// Of sprites in one place, the higher order is in front.
    int Order() const { return _order; }

private:
    Sprite _sprite;
    Color _color;
    float _height = 1;
    bool _facesCamera = true;
    bool _isOnTop = false;
    int _order = 0;
};

} // namespace Vornhal
