#pragma once

#include "Common/Score/GameStatistics.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Rules/Clans/ClansStorage.h"
#include "Rules/Votes/VotesSettings.h"

namespace Vornhal::Votes {

/// Lets the outcome of a voting weigh on each clan's villagers for a while.
class HostVoteInfluence {
public:
    HostVoteInfluence(const Clans::ClansStorage& clans, const VotesSettings& settings,
                      const Network::IslandTimeCounter& clock,
                      const Network::IslandTimeSettings& timeSettings, UpdateLoopManager& loop,
                      GameStatistics& statistics)
        : _clans(clans),
          _settings(settings),
          _clock(clock),
          _timeSettings(timeSettings),
          _loop(loop),
          _statistics(statistics) {}

    /// Replaces the last voting's influence, and starts its time afresh.
    void Apply(const PerClan<int>& outcomes);

private:
    void Record(ClanType clan, int outcome);
    void Influence(const PerClan<int>& outcomes);
    void CountDown();

    const Clans::ClansStorage& _clans;
    const VotesSettings& _settings;
    const Network::IslandTimeCounter& _clock;
    const Network::IslandTimeSettings& _timeSettings;
    UpdateLoopManager& _loop;
    GameStatistics& _statistics;
    float _secondsLeft = 0;
    Subscription _update;
};

} // namespace Vornhal::Votes
