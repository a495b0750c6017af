#pragma once

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Rendering/FlatPass.h"

namespace Vornhal {

/// Adds the visible dashes of a line, turned to the eye.
void AddLineStrip(FlatList& list, const LineRenderer& line, Vector3 eye);

} // namespace Vornhal
