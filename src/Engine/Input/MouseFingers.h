#pragma once

#include <array>
#include <optional>

#include "Engine/Input/Fingers.h"

namespace Vornhal {

/// Plays fingers with the mouse. The left button is one finger. A right-drag pans two, the wheel
/// pinches them, a middle-drag or a right-drag with Control twists them, a right click taps them.
class MouseFingers {
public:
    static constexpr int LEFT_BUTTON = -1;

    explicit MouseFingers(Fingers& fingers) : _fingers(fingers) {}

    void Handle(const MouseEvent& event);
    void Handle(const WheelEvent& event);

    /// Eases a pinch towards where the wheel has sent it.
    void Advance(float seconds);

private:
    struct Drag {
        MouseButton Button;
        bool Twists;
        /// Where the button went down, until the drag is under way.
        Vector2 Last;
        bool IsUnderWay = false;
    };

    struct Pair {
        Vector2 Center;
        float Degrees = 0;
        float Spread = 1;
        float WantedSpread = 1;
        float WheelSecondsLeft = 0;

        std::array<Touch, 2> Touches() const;
    };

    void Press(const MouseEvent& event);
    void Move(Vector2 position);
    void Release(const MouseEvent& event);
    void Cancel(Vector2 position);
    void LandPair(Vector2 center);
    void Put(PointerAction action, const Pair& pair);
    void LiftPair(PointerAction action);

    Fingers& _fingers;
    bool _isLeftDown = false;
    std::optional<Drag> _drag;
    std::optional<Pair> _pair;
};

} // namespace Vornhal
