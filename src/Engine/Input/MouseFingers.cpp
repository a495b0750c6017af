/*
 * Turns mouse input into finger events: one finger for the left button, a pair around a centre for
 * the other buttons and the wheel. A drag and the wheel share the one _pair, which LandPair
 * creates if needed and LiftPair ends. Advance has to run once per frame, since it eases the pinch
 * and lifts the pair after the wheel has come to rest.
 */
#include "Engine/Input/MouseFingers.h"

#include <cmath>

namespace Vornhal {
namespace {

constexpr float CLICK_TOLERANCE_PIXELS = 5;
/// Small, so that both fingers land on whatever is under the pointer.
constexpr float PAIR_RADIUS_PIXELS = 8;
constexpr float DEGREES_PER_PIXEL = 0.3f;
constexpr float SPREAD_PER_NOTCH = 0.12f;
constexpr float SMALLEST_SPREAD = 0.02f;
constexpr float SPREAD_EASING_PER_SECOND = 18;
/// How long the fingers stay down after the wheel's last notch.
constexpr float WHEEL_SECONDS = 0.25f;

} // namespace

std::array<Touch, 2> MouseFingers::Pair::Touches() const {
    // The pair starts upright, where a twist is furthest from wrapping round.
    const float radians = glm::radians(Degrees);
    const Vector2 arm =
        Vector2(-std::sin(radians), std::cos(radians)) * PAIR_RADIUS_PIXELS * Spread;
    // The ids -2 and -3 cannot meet those of real fingers, which start at 0. At 0 degrees and
    // spread 1 the fingers stand 8 pixels below and above the centre.
    return {Touch{LEFT_BUTTON - 1, Center - arm}, Touch{LEFT_BUTTON - 2, Center + arm}};
}

void MouseFingers::Handle(const MouseEvent& event) {
    switch (event.Action) {
    case PointerAction::Down: return Press(event);
    case PointerAction::Move: return Move(event.Position);
    case PointerAction::Up: return Release(event);
    case PointerAction::Cancel: return Cancel(event.Position);
    }
}

void MouseFingers::Handle(const WheelEvent& event) {
    LandPair(event.Position);
    // One notch takes 1 to 1.12. Ten notches back would give -0.2, so the floor of 0.02 keeps the
    // fingers from meeting or changing places.
    _pair->WantedSpread =
        std::max(_pair->WantedSpread + event.Notches * SPREAD_PER_NOTCH, SMALLEST_SPREAD);
    _pair->WheelSecondsLeft = WHEEL_SECONDS;
}

void MouseFingers::Advance(float seconds) {
    if (!_pair) return;
    if (_pair->WheelSecondsLeft > 0) {
        _pair->WheelSecondsLeft -= seconds;
        // The exponential makes the speed independent of the frame rate: a frame of 1/60 second
        // covers about 26% of what is left.
        const float easing = 1 - std::exp(-SPREAD_EASING_PER_SECOND * seconds);
        _pair->Spread = Math::Lerp(_pair->Spread, _pair->WantedSpread, easing);
        Put(PointerAction::Move, *_pair);
    } else if (!_drag || !_drag->IsUnderWay) {
        LiftPair(PointerAction::Up);
    }
}

void MouseFingers::Press(const MouseEvent& event) {
    if (event.Button == MouseButton::Left) {
        if (std::exchange(_isLeftDown, true)) return;
        _fingers.Put(PointerAction::Down, {LEFT_BUTTON, event.Position});
    } else if (!_drag) {
        // Settled at the press, so letting go of Control halfway does not turn a twist into a pan.
        const bool twists = event.Button == MouseButton::Middle || event.IsControlHeld;
        _drag = Drag{event.Button, twists, event.Position};
    }
}

void MouseFingers::Move(Vector2 position) {
    if (_isLeftDown) _fingers.Put(PointerAction::Move, {LEFT_BUTTON, position});
    if (!_drag) return;

    const Vector2 step = position - _drag->Last;
    // Last stays at the press until the tolerance is passed, so slow movement adds up. The first
    // step then holds the whole distance, and the pair lands where the button went down.
    if (!_drag->IsUnderWay && glm::length(step) < CLICK_TOLERANCE_PIXELS) return;
    LandPair(_drag->Last);
    _drag->IsUnderWay = true;
    _drag->Last = position;
    if (_drag->Twists) {
        // Only sideways movement twists: 100 pixels to the right add 30 degrees, counterclockwise.
        _pair->Degrees += step.x * DEGREES_PER_PIXEL;
    } else {
        _pair->Center += step;
    }
    Put(PointerAction::Move, *_pair);
}

void MouseFingers::Release(const MouseEvent& event) {
    if (event.Button == MouseButton::Left) {
        if (!std::exchange(_isLeftDown, false)) return;
        _fingers.Put(PointerAction::Up, {LEFT_BUTTON, event.Position});
    } else if (_drag && _drag->Button == event.Button) {
        // Read before the drag is reset, as it depends on it.
        const bool isRightClick = !_drag->IsUnderWay && event.Button == MouseButton::Right;
        _drag.reset();
        LiftPair(PointerAction::Up);
        if (!isRightClick) return;
        // Parts the tap from a pair the wheel may have left. No Flush comes between the tap's own
        // two fingers, unlike in LandPair, so they land together.
        _fingers.Flush();
        Put(PointerAction::Down, Pair{event.Position});
        Put(PointerAction::Up, Pair{event.Position});
    }
}

void MouseFingers::Cancel(Vector2 position) {
    if (std::exchange(_isLeftDown, false)) {
        _fingers.Put(PointerAction::Cancel, {LEFT_BUTTON, position});
    }
    _drag.reset();
    LiftPair(PointerAction::Cancel);
}

/// One finger after the other, so that a short drag or turn of the wheel is no two-finger tap.
void MouseFingers::LandPair(Vector2 center) {
    if (_pair) return;
    _pair = Pair{center};
    for (const Touch& touch : _pair->Touches()) {
        _fingers.Flush();
        _fingers.Put(PointerAction::Down, touch);
    }
}

void MouseFingers::Put(PointerAction action, const Pair& pair) {
    for (const Touch& touch : pair.Touches()) _fingers.Put(action, touch);
}

void MouseFingers::LiftPair(PointerAction action) {
    // Without a pair nothing is sent, so callers need not check.
    if (const auto pair = std::exchange(_pair, std::nullopt)) Put(action, *pair);
}

} // namespace Vornhal
