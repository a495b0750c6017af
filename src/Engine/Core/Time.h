#pragma once

#include <cstdint>

/// The frame clock of the runtime that is being stepped, in seconds.
namespace Vornhal::Time {

/// The length of the current frame.
float Delta();

/// The sum of all frames so far, the current one included.
float Now();

std::int64_t FrameCount();

} // namespace Vornhal::Time
