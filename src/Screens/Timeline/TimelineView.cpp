/*
 * Builds one mark for each year of the game and drives them from the island's clock. Initialize
 * lays out the marks and hides the view; the start of the clock shows it and begins moving the
 * progress slider. Each new year then blinks its mark, shows the banner, and schedules the
 * announcement of a vote in the year after.
 */
#include "Screens/Timeline/TimelineView.h"

#include "Engine/Ui/Box.h"
#include "Foundation/Pause/PausableWaits.h"

namespace Vornhal::UI {

void TimelineView::Describe(Type<TimelineView>& type) {
    type.Required("regularIndicator", &TimelineView::_regularIndicator)
        .Required("voteIndicator", &TimelineView::_voteIndicator)
        .Required("progressIndicator", &TimelineView::_progressIndicator)
        .Required("indicatorsParent", &TimelineView::_indicatorsParent)
        .Required("canvasGroup", &TimelineView::_canvasGroup)
        .Required("banner", &TimelineView::_banner)
        .Inject(&TimelineView::Initialize);
}

void TimelineView::Initialize(const Votes::VotesSettings& votes,
                              const Network::IslandTimeSettings& time,
                              const Network::IslandTimeCounter& clock, UpdateLoopManager& loop,
                              CoroutineDispatcher& dispatcher, GamePause& pause) {
    _votes = &votes;
    _time = &time;
    _clock = &clock;
    _dispatcher = dispatcher;
    _pause = pause;
    // The lambda holds the loop by reference, so the loop must still exist when the game starts.
    _subscriptions += clock.GameTimeStarted.Subscribe([this, &loop] { OnGameStarted(loop); });
    _subscriptions += clock.NewYearStarted.Subscribe(this, &TimelineView::OnNewYearStarted);
    // Clearing everything here ends both the slider's updates and the handling of new years.
    _subscriptions += clock.GameDurationPassed.Subscribe([this] { _subscriptions.Clear(); });

    for (int year = 0; year < time.GameDuration; ++year) {
        auto& indicator = Owner().GetScene().Instantiate<TimelineIndicator>(
            votes.IsVoteYear(year) ? _voteIndicator : _regularIndicator, &*_indicatorsParent);
        Box::Of(indicator.Owner()).SetAnchor({PositionOf(year), 0.5f});
        _indicators.emplace_back(indicator);
    }
    _canvasGroup->SetOpacity(0);
}

void TimelineView::OnGameStarted(UpdateLoopManager& loop) {
    const auto follow = [this] {
        // This is the same scale as PositionOf, so the slider reaches a mark when its year begins:
        // 2.5 years of 10 give 0.25.
        _progressIndicator->SetValue(_clock->YearsProgress() / _time->GameDuration);
    };
    _subscriptions += loop.Subscribe(follow, 0, Pausable::Yes);
    _canvasGroup->SetOpacity(1);
    // The start counts as a new year, so the first mark blinks and a vote in the next year is
    // scheduled too.
    OnNewYearStarted();
}

void TimelineView::OnNewYearStarted() {
    const int year = static_cast<int>(_clock->YearsProgress());
    // The cast drops the fraction, so 2.7 is year 2. A year equal to GameDuration has no mark and
    // must not index the list.
    if (year < 0 || year >= _time->GameDuration) return;
    _indicators[year]->Blink();
    _banner->DisplayYear(year, PositionOf(year));
    if (year + 1 < _time->GameDuration && _votes->IsVoteYear(year + 1))
        _dispatcher->Run(ShowUpcomingVote(year + 1), Pausable::Yes);
}

Routine TimelineView::ShowUpcomingVote(int year) {
    // With a year of 60 seconds this waits 50, which leaves the 10 that the vote mark counts on.
    WaitForSecondsPausable untilShortlyBefore(_time->YearTime - VOTE_ANTICIPATION_TIME, _pause);
    co_await untilShortlyBefore;
    _indicators[year]->Blink();
    _banner->DisplayVote(PositionOf(year));
}

} // namespace Vornhal::UI
