/*
 * Makes a weighted pick by walking along the weights and taking each share off a single random
 * draw.
 */
#include "Foundation/Utilities/RandomUtilities.h"

#include <stdexcept>

#include "Engine/Core/Random.h"

namespace Vornhal::RandomUtilities {

int WeightedRoll(std::span<const float> weights) {
    if (weights.empty()) {
        throw std::invalid_argument("At least one weight is needed to make a weighted roll");
    }
    float sum = 0;
    for (const float weight : weights) {
        if (weight < 0) throw std::invalid_argument("Weights must be non-negative numbers");
        sum += weight;
    }
    // Written as a negation so that a NaN sum is refused too.
    if (!(sum > 0)) throw std::invalid_argument("Sum of weights must be greater than zero");

    float draw = Random::Value();
    for (int i = 0; i < std::ssize(weights); ++i) {
        const float share = weights[i] / sum;
        // Weights 1 and 3 have shares 0.25 and 0.75: a draw of 0.6 leaves 0.35 and gives index 1.
        // A draw of 0 must still skip zero weights.
        if (share > 0 && draw <= share) return i;
        draw -= share;
    }
    // Rounding left a crumb of the draw over.
    const auto first = std::ranges::find_if(weights, [](float weight) { return weight > 0; });
    return static_cast<int>(first - weights.begin());
}

} // namespace Vornhal::RandomUtilities
