/*
 * Holds a colour as four floats and makes new ones by unpacking, blending or tinting. Blends and
 * products of channels within 0..1 stay within it, so nothing is clamped here.
 */
#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Vornhal {

/// An sRGB colour with straight alpha, each channel within 0..1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than `&`: 0xFF8000 splits into 255, 128 and 0, giving 1, about 0.502
        // and 0.
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    static Color Lerp(Color from, Color to, float t) {
        const Vector4 mix = Math::Lerp(from.ToVector(), to.ToVector(), t);
        return {mix.x, mix.y, mix.z, mix.w};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Vector4 ToVector() const { return {R, G, B, A}; }

    constexpr Color operator*(Color tint) const {
        return {R * tint.R, G * tint.G, B * tint.B, A * tint.A};
    }
    bool operator==(const Color&) const = default;

    static const Color WHITE, BLACK, CLEAR;
};

// Defined outside the struct because `Color` is incomplete inside its own body.
inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

} // namespace Vornhal
