#pragma once

#include <cstdint>

namespace Vornhal {

/// Random numbers for art: the same from one seed on every device, and free to seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _state(seed) {}

    std::uint32_t Roll() {
        std::uint32_t mixed = _state += 0x9e3779b9;
        mixed = (mixed ^ mixed >> 16) * 0x21f0aaad;
        mixed = (mixed ^ mixed >> 15) * 0x735a2d97;
        return mixed ^ mixed >> 15;
    }

    float Range(float min, float max) { return min + (max - min) * (Roll() >> 8) / (1 << 24); }
    /// Within `reach` either side of zero.
    float Spread(float reach) { return Range(-reach, reach); }

private:
    std::uint32_t _state;
};

} // namespace Vornhal
