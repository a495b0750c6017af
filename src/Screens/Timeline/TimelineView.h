/*
 * Declares the view that ties together the clock, the vote settings, the marks and the banner.
 * Initialize must run before the other methods, as it sets the pointers they read and fills the
 * list of marks.
 */
#pragma once

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Slider.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Rules/Votes/VotesSettings.h"
#include "Screens/Timeline/TimelineBanner.h"
#include "Screens/Timeline/TimelineIndicator.h"

namespace Vornhal::UI {

/// The game's years in a row, with the votes marked. It appears when the island's clock starts.
class TimelineView final : public Component {
public:
    static void Describe(Type<TimelineView>& type);

private:
    void Initialize(const Votes::VotesSettings& votes, const Network::IslandTimeSettings& time,
                    const Network::IslandTimeCounter& clock, UpdateLoopManager& loop,
                    CoroutineDispatcher& dispatcher, GamePause& pause);
    void OnGameStarted(UpdateLoopManager& loop);
    void OnNewYearStarted();
    Routine ShowUpcomingVote(int year);
    // The cast avoids a division in whole numbers. Year 3 of 12 lies at 0.25, and the last, 11,
    // lies short of 1 by one year's width.
    float PositionOf(int year) const { return static_cast<float>(year) / _time->GameDuration; }

    Prefab _regularIndicator, _voteIndicator;
    Ref<Slider> _progressIndicator;
    Ref<SceneObject> _indicatorsParent;
    Ref<OpacityGroup> _canvasGroup;
    Ref<TimelineBanner> _banner;

    const Votes::VotesSettings* _votes = nullptr;
    const Network::IslandTimeSettings* _time = nullptr;
    const Network::IslandTimeCounter* _clock = nullptr;
    Ref<CoroutineDispatcher> _dispatcher;
    Ref<GamePause> _pause;
    /// By year.
    std::vector<Ref<TimelineIndicator>> _indicators;
    // Declared last, so it is destroyed first, before the members that its callbacks use.
    Subscriptions _subscriptions;
};

} // namespace Vornhal::UI
