/*
 * Decides from one finger's time and place whether it taps or presses long. Both recognizers note
 * the landing time and compare it in TouchesHeld, where a tap fails for lasting too long and a
 * long press begins. The focus serves the tap as its fixed landing place, and the long press as a
 * moving point.
 */
#include "Engine/Input/OneFingerRecognizers.h"

#include "Engine/Core/Runtime.h"

namespace Vornhal {
namespace {

/// How far a tapping finger may slide, as a share of the screen's height.
constexpr float TAP_TOLERANCE = 0.04f;

bool IsAlone(const Touch& tracked, std::span<const Touch> landed) {
    // Fails for two fingers in one event, and for a later finger that is not the tracked one.
    return landed.size() == 1 && landed.front().Id == tracked.Id;
}

} // namespace

void TapGestureRecognizer::TouchesBegan(std::span<const Touch> landed) {
    if (!IsAlone(TrackedTouches().front(), landed)) return SetState(GestureState::Failed);
    _landingTime = Time::Now();
    CalculateFocus(true);
}

void TapGestureRecognizer::TouchesMoved() {
    const float tolerance = TAP_TOLERANCE * Runtime::Current().ScreenSize.Value().y;
    // The focus is not calculated again after landing, so this is the whole slide, not the last
    // step. A screen 1000 pixels high allows 40.
    if (glm::distance(TrackedTouches().front().Position, Focus()) > tolerance) {
        SetState(GestureState::Failed);
    }
}

void TapGestureRecognizer::TouchesEnded() {
    TouchesMoved();
    // The check above may have failed the tap, which drops its fingers; an empty list therefore
    // means that it must not end.
    if (!TrackedTouches().empty()) SetState(GestureState::Ended);
}

void TapGestureRecognizer::TouchesHeld() {
    if (Time::Now() - _landingTime >= _thresholdSeconds) SetState(GestureState::Failed);
}

void LongPressGestureRecognizer::TouchesBegan(std::span<const Touch> landed) {
    // Once the press has begun, further fingers do not disturb it.
    if (IsInProgress()) return;
    if (!IsAlone(TrackedTouches().front(), landed)) return SetState(GestureState::Failed);
    _landingTime = Time::Now();
}

void LongPressGestureRecognizer::TouchesMoved() {
    if (!IsInProgress()) return;
    CalculateFocus(false);
    SetState(GestureState::Executing);
}

void LongPressGestureRecognizer::TouchesEnded() {
    CalculateFocus(false);
    SetState(IsInProgress() ? GestureState::Ended : GestureState::Failed);
}

void LongPressGestureRecognizer::TouchesHeld() {
    if (IsInProgress() || Time::Now() - _landingTime < _minimumSeconds) return;
    // Starting the focus afresh keeps an early slide out of the first movement.
    CalculateFocus(true);
    SetState(GestureState::Began);
}

} // namespace Vornhal
