/*
 * Ties the names of the line's settings to its fields; `width` holds two values, which `WidthAt`
 * blends from start to end.
 */
#include "Engine/Graphics/LineRenderer.h"

namespace Vornhal {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("points", &LineRenderer::_points)
        .Field("colors", &LineRenderer::_colors)
        .Field("width", &LineRenderer::_width)
        .Field("dashes", &LineRenderer::_dashes)
        .Field("visibleFrom", &LineRenderer::_visibleFrom)
        .Field("visibleTo", &LineRenderer::_visibleTo);
}

} // namespace Vornhal
