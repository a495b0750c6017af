#pragma once

#include <stdexcept>

namespace Vornhal {

/// A mistake in the wiring of entities, commands, views and presenters.
struct VornMVRPException : std::logic_error {
    using std::logic_error::logic_error;
};

} // namespace Vornhal
