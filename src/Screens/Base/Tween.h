#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"

namespace Vornhal::UI {

/// The clock of a short animation in a routine:
/// `for (Tween tween(0.2f); tween.Advance();) { Show(tween.Progress()); co_await NextFrame(); }`
class Tween {
public:
    explicit Tween(float seconds) : _seconds(seconds) {}

    /// Adds this frame. False once a step has reached the end.
    bool Advance() {
        if (_progress >= 1) return false;
        _progress = _seconds > 0 ? Math::Clamp01(_progress + Time::Delta() / _seconds) : 1;
        return true;
    }

    /// Within 0..1, and exactly 1 in the last step.
    float Progress() const { return _progress; }

private:
    float _seconds;
    float _progress = 0;
};

} // namespace Vornhal::UI
