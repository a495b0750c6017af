/*
 * Colours the marks on the timeline over time. A plain mark blinks and returns to its own colour,
 * while a vote mark overrides the same coroutine with a longer sequence: lit, then plain for its
 * year, then faded. Both are started through Blink, and the tweens share one curve and one blink
 * time.
 */
#include "Screens/Timeline/TimelineIndicator.h"

#include "Foundation/Pause/PausableWaits.h"
#include "Screens/Base/Tween.h"

namespace Vornhal::UI {

void TimelineIndicator::Describe(Type<TimelineIndicator>& type) {
    type.Field("colorLerpCurve", &TimelineIndicator::_colorLerpCurve)
        .Required("originalColor", &TimelineIndicator::_originalColor)
        .Required("blinkColor", &TimelineIndicator::_blinkColor)
        .Required("blinkTime", &TimelineIndicator::_blinkTime)
        .Required("image", &TimelineIndicator::_image)
        .Inject(&TimelineIndicator::Initialize);
}

Routine TimelineIndicator::BlinkAnimation() {
    for (Tween tween(_blinkTime); tween.Advance();) {
        _image->SetColor(
            Color::Lerp(_originalColor, _blinkColor, _colorLerpCurve.Evaluate(tween.Progress())));
        co_await NextFrame();
    }
    // The curve decides which colour the loop ends on, so the mark's own colour is set outright.
    _image->SetColor(_originalColor);
}

void VoteTimelineIndicator::Describe(Type<VoteTimelineIndicator>& type) {
    type.Base<TimelineIndicator>()
        .Required("circleImage", &VoteTimelineIndicator::_circleImage)
        .Required("timelineColor", &VoteTimelineIndicator::_timelineColor)
        .Required("iconOriginalColor", &VoteTimelineIndicator::_iconOriginalColor)
        .Required("iconBlinkColor", &VoteTimelineIndicator::_iconBlinkColor)
        .Inject(&VoteTimelineIndicator::Init);
}

void VoteTimelineIndicator::Init(const Network::IslandTimeSettings& time, GamePause& pause) {
    _yearTime = time.YearTime;
    _pause = pause;
}

Routine VoteTimelineIndicator::BlinkAnimation() {
    // The flag is never reset, so the sequence runs once. The timeline blinks this mark when the
    // vote is announced and again when its year begins, and the second call must not start a rival
    // sequence.
    if (std::exchange(_isBlinking, true)) co_return;
    co_await SetColorOverTime(_blinkColor, _iconBlinkColor);
    // Each wait leaves out the fade before it. With a blink time of 1 the mark is lit after 1
    // second and waits 9, so the next fade starts at 10, as the year does.
    WaitForSecondsPausable untilTheYear(VOTE_ANTICIPATION_TIME - _blinkTime, _pause);
    co_await untilTheYear;
    co_await SetColorOverTime(_originalColor, _iconOriginalColor);
    WaitForSecondsPausable untilItIsOver(_yearTime - _blinkTime, _pause);
    co_await untilItIsOver;
    co_await SetColorOverTime(_timelineColor, _timelineColor);
}

Routine VoteTimelineIndicator::SetColorOverTime(Color backgroundColor, Color iconColor) {
    // Fades start from the colours shown now, so each step follows on from the last.
    const Color circleStart = _circleImage->GetColor();
    const Color iconStart = _image->GetColor();
    for (Tween tween(_blinkTime); tween.Advance();) {
        const float share = _colorLerpCurve.Evaluate(tween.Progress());
        _circleImage->SetColor(Color::Lerp(circleStart, backgroundColor, share));
        _image->SetColor(Color::Lerp(iconStart, iconColor, share));
        co_await NextFrame();
    }
}

} // namespace Vornhal::UI
