#pragma once

#include <span>

namespace Vornhal::RandomUtilities {

/// An index, drawn from the engine's generator with a chance in proportion to its weight.
/// Throws unless the weights are non-negative and at least one is positive.
int WeightedRoll(std::span<const float> weights);

} // namespace Vornhal::RandomUtilities
