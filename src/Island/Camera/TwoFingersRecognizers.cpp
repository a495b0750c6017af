/*
 * Moves two recognizers through their states as fingers land, move and lift. The gesture waits in
 * Possible until two touches are tracked, and then measures them at each step; the tap needs both
 * fingers to land in the same call, and fails otherwise.
 */
#include "Island/Camera/TwoFingersRecognizers.h"

namespace Vornhal::Cameras {

float TwoFingersGestureRecognizer::TouchesAngle() const {
    // With x negated, a vector pointing up (0, 1) gives 0, left (-1, 0) gives 90 and right (1, 0)
    // gives -90.
    return glm::degrees(std::atan2(-_firstToSecond.x, _firstToSecond.y));
}

void TwoFingersGestureRecognizer::TouchesBegan(std::span<const Touch>) {
    if (IsInProgress()) return;
    if (TrackedTouches().size() == 2) return Measure(GestureState::Began);
    SetState(GestureState::Possible);
}

void TwoFingersGestureRecognizer::TouchesMoved() {
    if (IsInProgress()) Measure(GestureState::Executing);
}

void TwoFingersGestureRecognizer::TouchesEnded() {
    if (IsInProgress()) return Measure(GestureState::Ended);
    if (State() == GestureState::Possible) SetState(GestureState::Failed);
}

void TwoFingersGestureRecognizer::Measure(GestureState state) {
    CalculateFocus(state == GestureState::Began);
    _firstToSecond = TrackedTouches()[1].Position - TrackedTouches()[0].Position;
    // The state changes last, so that whoever reacts to it reads the new focus, distance and
    // angle.
    SetState(state);
}

void TwoFingersTapGestureRecognizer::TouchesBegan(std::span<const Touch> landed) {
    if (IsInProgress()) return;
    SetState(landed.size() == 2 ? GestureState::Began : GestureState::Failed);
}

void TwoFingersTapGestureRecognizer::TouchesEnded() {
    if (IsInProgress()) SetState(GestureState::Ended);
}

} // namespace Vornhal::Cameras
