/*
 * Turns raw 32-bit draws into numbers by its own arithmetic, as the standard distributions differ
 * between libraries.
 */
#include "Engine/Core/Random.h"

namespace Vornhal {

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw by the span and keeps the upper half: span 10 and draw 2^31 give 5.
    return static_cast<int>(min + static_cast<std::int64_t>(span * _engine() >> 32));
}

float RandomSource::Value() {
    constexpr float LARGEST_24_BITS = 0xffffff;
    return static_cast<float>(_engine() >> 8) / LARGEST_24_BITS;
}

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Math::PI);
    // The root spreads points evenly by area; without it they would crowd the centre.
    return std::sqrt(Value()) * Vector2(std::cos(angle), std::sin(angle));
}

} // namespace Vornhal
