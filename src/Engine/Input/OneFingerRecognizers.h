#pragma once

#include "Engine/Input/GestureRecognizer.h"

namespace Vornhal {

/// Ends when one finger is lifted soon after it landed, and near that place.
class TapGestureRecognizer final : public GestureRecognizer {
public:
    explicit TapGestureRecognizer(float thresholdSeconds)
        : GestureRecognizer(1), _thresholdSeconds(thresholdSeconds) {}

private:
    void TouchesBegan(std::span<const Touch> landed) override;
    void TouchesMoved() override;
    void TouchesEnded() override;
    void TouchesHeld() override;

    float _thresholdSeconds;
    float _landingTime = 0;
};

/// Begins once one finger has been down for a while, executes as it moves and ends as it lifts.
/// The finger may set off early, as a hand on a mouse does.
class LongPressGestureRecognizer final : public GestureRecognizer {
public:
    explicit LongPressGestureRecognizer(float minimumSeconds)
        : GestureRecognizer(1), _minimumSeconds(minimumSeconds) {}

private:
    void TouchesBegan(std::span<const Touch> landed) override;
    void TouchesMoved() override;
    void TouchesEnded() override;
    void TouchesHeld() override;

    float _minimumSeconds;
    float _landingTime = 0;
};

} // namespace Vornhal
