#pragma once

#include <cstdint>
#include <random>

#include "Engine/Core/Math.h"

namespace Vornhal {

/// A generator that gives the same draws from one seed on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : _engine(seed) {}

    void Seed(std::uint32_t seed) { _engine.seed(seed); }

    /// Within [min, max); `min` when that is empty.
    int Range(int min, int max);

    /// Within [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// Within [0, 1].
    float Value();

    Vector2 InsideUnitCircle();

private:
    std::mt19937 _engine;
};

/// The generators of the runtime that is being stepped. All but `Local` use the engine's, which a
/// host reseeds on every device of its room.
namespace Random {

void Seed(int seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();
Vector2 InsideUnitCircle();

/// The second generator: different on each device, and never reseeded.
RandomSource& Local();

} // namespace Random
} // namespace Vornhal
