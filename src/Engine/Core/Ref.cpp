/*
 * Holds the throw that `Ref` makes when followed while empty.
 */
#include "Engine/Core/Ref.h"

#include <stdexcept>

namespace Vornhal {

void ThrowEmptyRef() {
    throw std::logic_error("Followed a handle that is empty, or whose object was destroyed");
}

} // namespace Vornhal
