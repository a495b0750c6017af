#pragma once

#include <functional>

#include "Engine/Images/Bitmap.h"

struct _cairo; // NOLINT(bugprone-reserved-identifier): the library's own name

namespace Vornhal {

/// Runs cairo commands on a transparent picture of the given size, and returns that picture.
Bitmap DrawWithCairo(int width, int height, const std::function<void(_cairo*)>& draw);

} // namespace Vornhal
