#pragma once

#include "Engine/Meshes/Dice.h"
#include "Engine/Meshes/ShapeLine.h"
#include "Engine/Meshes/Solid.h"

namespace Vornhal {

/// The solid that a line's shape keyword and its options describe, before it is moved or copied.
Solid MakeSolid(const ShapeLine& line, Dice& dice);

} // namespace Vornhal
