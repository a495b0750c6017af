/*
 * Unrolls a banner by animating the height of its box, holds it open, then rolls it up again. A
 * display call sets text and anchor and hands a coroutine to the base class, which keeps the job's
 * id. Both the busy check and the replacement of a running job go by that id.
 */
#include "Screens/Timeline/TimelineBanner.h"

#include "Engine/Ui/Box.h"
#include "Screens/Base/Tween.h"

namespace Vornhal::UI {

namespace {

constexpr float OPEN_TIME = 0.2f;

} // namespace

void TimelineBannerBase::Describe(Type<TimelineBannerBase>& type) {
    type.Field("openCurve", &TimelineBannerBase::_openCurve)
        .Inject(&TimelineBannerBase::Initialize);
}

void TimelineBannerBase::RunCoroutine(Routine routine) {
    // The old job stops first, so that two coroutines never set the height of one box in turn.
    _dispatcher->Stop(_routineId);
    _routineId = _dispatcher->Run(std::move(routine), Pausable::Yes);
}

Routine TimelineBannerBase::AnimateSize(float endSize) {
    Box& box = Box::Of(Owner());
    // Starting from the present height lets an animation go on without a jump where another was
    // cut off.
    const float startSize = box.Style().Height.Value;
    Owner().SetActive(true);
    for (Tween tween(OPEN_TIME); tween.Advance();) {
        box.SetHeight(Math::Lerp(startSize, endSize, _openCurve.Evaluate(tween.Progress())));
        co_await NextFrame();
    }
    Owner().SetActive(endSize > 0);
}

void TimelineBanner::Describe(Type<TimelineBanner>& type) {
    type.Base<TimelineBannerBase>()
        .Required("text", &TimelineBanner::_text)
        .Required("animationTime", &TimelineBanner::_animationTime)
        .Required("ySize", &TimelineBanner::_ySize)
        .Inject(&TimelineBanner::Init);
}

void TimelineBanner::DisplayYear(int year, float position) {
    // Year 0 is shown as 1.
    Display(fmt::format("{} {}", _localization->Localize("menu.year"), year + 1), position);
}

void TimelineBanner::DisplayVote(float position) {
    Display(_localization->Localize("menu.upcomingVote"), position);
}

void TimelineBanner::Display(std::string text, float position) {
    if (IsAnimating()) return;
    _text->SetText(std::move(text));
    Box::Of(Owner()).SetAnchor({position, 0});
    RunCoroutine(BannerAnimation());
}

Routine TimelineBanner::BannerAnimation() {
    co_await AnimateSize(_ySize);
    co_await WaitForSeconds(_animationTime);
    co_await AnimateSize(0);
}

} // namespace Vornhal::UI
