#pragma once

#include "Common/Score/GameStatistics.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Network/Session/GameSession.h"
#include "Rules/Resources/HostVillagerProductivityController.h"
#include "Rules/Resources/ResourcesStorage.h"

namespace Vornhal::IslandResources {

/// Moves each clan's resource by what its villagers produce, less the yearly loss, and keeps the
/// trends and the history. It runs from the start of the clock to the end of the game.
class HostResourcesController {
public:
    /// The game seconds that must add up before the resources move.
    static constexpr float RESOURCE_UPDATE_THRESHOLD = 1.f / 3;

    HostResourcesController(UpdateLoopManager& loop, const Network::IslandTimeCounter& clock,
                            const Network::IslandTimeSettings& timeSettings,
                            const Network::GameSession& session, const ResourcesStorage& resources,
                            const ResourceTrendsStorage& trends,
                            const HostVillagerProductivityController& productivity,
                            const ResourcesSettings& settings, GameStatistics& statistics,
                            const GameStatisticsSettings& statisticsSettings);

    /// May end the game. Does nothing while none is running.
    void ModifyResource(ClanType clan, float change);

    /// Raised every frame in which one clan is ahead, for the music. The strength is 0 for a neck
    /// and neck race, and 1 or more once the leader has half as much again as the second.
    Event<ClanType, float> LeaderMeasured;

private:
    void Start();
    void OnUpdate();
    void Produce(float seconds);
    void StartYearOfHistory();
    void SampleHistory(float seconds);
    void RecordSnapshot();
    void MeasureLeader(const ResourcesEntity& resources) const;

    UpdateLoopManager& _loop;
    const Network::IslandTimeCounter& _clock;
    const Network::GameSession& _session;
    const ResourcesStorage& _resources;
    const ResourceTrendsStorage& _trends;
    const HostVillagerProductivityController& _productivity;
    const ResourcesSettings& _settings;
    GameStatistics& _statistics;
    const float _yearTime;
    const int _samplesPerYear;
    float _secondsSinceStep = 0;
    float _secondsSinceSample = 0;
    int _samplesThisYear = 0;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::IslandResources
