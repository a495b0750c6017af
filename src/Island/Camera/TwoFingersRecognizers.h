#pragma once

#include "Engine/Input/GestureRecognizer.h"

namespace Vornhal::Cameras {

/// Follows two fingers for as long as both are down: their centre, distance and angle.
class TwoFingersGestureRecognizer final : public GestureRecognizer {
public:
    TwoFingersGestureRecognizer() : GestureRecognizer(2, ResetOnEnd::No) {}

    /// In pixels.
    float TouchesDistance() const { return glm::length(_firstToSecond); }

    /// From the screen's up, anticlockwise, within -180..180.
    float TouchesAngle() const;

private:
    void TouchesBegan(std::span<const Touch> landed) override;
    void TouchesMoved() override;
    void TouchesEnded() override;
    void Measure(GestureState state);

    Vector2 _firstToSecond{};
};

/// Begins when exactly two fingers land together, and ends when one lifts.
class TwoFingersTapGestureRecognizer final : public GestureRecognizer {
public:
    TwoFingersTapGestureRecognizer() : GestureRecognizer(2) {}

private:
    void TouchesBegan(std::span<const Touch> landed) override;
    void TouchesEnded() override;
};

} // namespace Vornhal::Cameras
