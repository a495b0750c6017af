/*
 * Turns the villagers' productivity into resource changes in steps of game time, and feeds the
 * statistics and the leader event along the way. The clock's start subscribes the frame update,
 * which adds up scaled time, lets `Produce` run once enough has gathered, then samples the history
 * and measures the leader. A write that brings a clan to zero may end the game and remove the
 * model in the middle of a step, so the model is looked up again rather than kept.
 */
#include "Rules/Resources/HostResourcesController.h"

namespace Vornhal::IslandResources {

HostResourcesController::HostResourcesController(
    UpdateLoopManager& loop, const Network::IslandTimeCounter& clock,
    const Network::IslandTimeSettings& timeSettings, const Network::GameSession& session,
    const ResourcesStorage& resources, const ResourceTrendsStorage& trends,
    const HostVillagerProductivityController& productivity, const ResourcesSettings& settings,
    GameStatistics& statistics, const GameStatisticsSettings& statisticsSettings)
    : _loop(loop),
      _clock(clock),
      _session(session),
      _resources(resources),
      _trends(trends),
      _productivity(productivity),
      _settings(settings),
      _statistics(statistics),
      _yearTime(timeSettings.YearTime),
      _samplesPerYear(statisticsSettings.ResourceSamplesPerYear) {
    _subscriptions += clock.GameTimeStarted.Subscribe([this] { Start(); });
    _subscriptions += clock.NewYearStarted.Subscribe([this] { StartYearOfHistory(); });
    // Stops the frame updates and the yearly snapshots together with the model, which
    // `RecordSnapshot` dereferences without a check.
    _subscriptions += resources.Removed.Subscribe([this] { _subscriptions.Clear(); });
}

void HostResourcesController::ModifyResource(ClanType clan, float change) {
    if (const auto resources = _resources.Value()) {
        resources->SetResource(clan, resources->GetResource(clan) + change);
    }
}

void HostResourcesController::Start() {
    _subscriptions += _loop.Subscribe([this] { OnUpdate(); }, 0, Pausable::Yes);
    StartYearOfHistory();
}

void HostResourcesController::OnUpdate() {
    const float seconds = Time::Delta() * _clock.TimeScale();
    _secondsSinceStep += seconds;
    // Passes on the whole sum, not just the threshold, so no time is lost: two frames of 0.2
    // seconds cross 1/3 on the second and produce for 0.4.
    if (_secondsSinceStep > RESOURCE_UPDATE_THRESHOLD) Produce(std::exchange(_secondsSinceStep, 0));

    // Looked up only after `Produce`, which may have ended the game.
    if (const auto resources = _resources.Value()) {
        SampleHistory(seconds);
        MeasureLeader(*resources);
    }
}

void HostResourcesController::Produce(float seconds) {
    for (const Network::SessionParticipant* seat : _session.Players()) {
        if (!_resources.Value()) return; // The last clan's step has lost the game.

        const ClanType clan = seat->Clan;
        const float perYear =
            _productivity.GetClanProductivity(clan) - _settings.ResourceLossPerYear;
        _trends.Value()->UpdateClansTrend(clan, perYear);

        // With a net 10 per year and a year of 50 seconds, a step of 0.4 seconds changes the
        // resource by 0.08. The statistics receive this change before the resource is clamped.
        const float change = perYear / _yearTime * seconds;
        _statistics.AddProductivityForClan(clan, change);
        ModifyResource(clan, change);
    }
}

void HostResourcesController::StartYearOfHistory() {
    _samplesThisYear = 0;
    RecordSnapshot();
}

void HostResourcesController::SampleHistory(float seconds) {
    // The snapshot at the start of the year counts as the first. With 4 samples and a year of 60
    // seconds, three more follow about 15 seconds apart, and then sampling rests until the next
    // year.
    if (_samplesThisYear >= _samplesPerYear) return;
    _secondsSinceSample += seconds;
    if (_secondsSinceSample < _yearTime / static_cast<float>(_samplesPerYear)) return;
    _secondsSinceSample = 0;
    RecordSnapshot();
}

void HostResourcesController::RecordSnapshot() {
    _statistics.AddResourcesSnapshot(_resources.Value()->Resources().Items());
    ++_samplesThisYear;
}

void HostResourcesController::MeasureLeader(const ResourcesEntity& resources) const {
    const PerClan<ClanType> ranking = resources.ClansSortedByResources();
    const float lead = resources.GetResource(ranking[0]);
    const float second = resources.GetResource(ranking[1]);
    // Tied clans are ranked in random order, so without this the reported leader could change from
    // frame to frame.
    if (Math::Approximately(lead, second)) return;
    // 60 against 50 gives 0.4, and 75 against 50 gives 1. A second clan at zero cannot be divided
    // by, so the strength is then 1.
    LeaderMeasured.Raise(ranking[0], second > 0 ? 2 * (lead - second) / second : 1);
}

} // namespace Vornhal::IslandResources
