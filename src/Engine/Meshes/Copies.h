#pragma once

#include <vector>

#include "Engine/Meshes/Dice.h"
#include "Engine/Meshes/ShapeLine.h"

namespace Vornhal {

/// Where one copy of a line's shape goes.
struct ShapeCopy {
    Matrix Transform{1};
    /// It was mirrored from right to left, and so are the bones that it names.
    bool SwapsSides = false;
};

/// Carries out a line's moves and copies. Moves that stand together apply as scale, turn, shift,
/// whatever their order; each copying keyword works on the result of all that stands before it.
std::vector<ShapeCopy> PlaceCopies(const ShapeLine& line, Dice& dice);

} // namespace Vornhal
