/*
 * Binds the names used in data to the private fields of a sprite renderer, whose getters then
 * report what was read.
 */
#include "Engine/Graphics/SpriteRenderer.h"

namespace Vornhal {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("height", &SpriteRenderer::_height)
        .Field("facesCamera", &SpriteRenderer::_facesCamera)
        .Field("onTop", &SpriteRenderer::_isOnTop)
        .Field("order", &SpriteRenderer::_order);
}

} // namespace Vornhal
