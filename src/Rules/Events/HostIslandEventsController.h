/*
 * Declares the host's side of island events, which also serves the console as its events cheat.
 * Planning, opening and finishing are separate steps, because the clock, the agenda and the quorum
 * call back at different times. Between them, the queue of planned numbers and the subscriptions
 * carry the state.
 */
#pragma once

#include "Network/Quorum/HostQuorumTracker.h"
#include "Rules/Agenda/HostAgenda.h"
#include "Rules/Cheats/CheatProviders.h"
#include "Rules/Events/IslandEventCollectionEntity.h"
#include "Rules/Resources/HostResourcesController.h"
#include "Rules/Votes/VotesEntity.h"

namespace Vornhal::IslandEvents {

/// Plans a game's events, starts each in its year, and applies it once every human has continued.
class HostIslandEventsController final : public Cheats::IEventsCheatsProvider {
public:
    // Most arguments are kept as references, so the services behind them must outlive the
    // controller.
    HostIslandEventsController(const Network::IConnection& connection,
                               Network::HostQuorumTracker& quorum,
                               Network::IslandTimeCounter& clock,
                               const Network::IslandTimeSettings& timeSettings,
                               Agenda::HostAgenda& agenda, const IslandEventCollection& events,
                               const IslandEventsStorage& storage, const Votes::VotesStorage& votes,
                               const Votes::VotesSettings& votesSettings,
                               IslandResources::HostResourcesController& resources,
                               GameStatistics& statistics);

    /// Starts the next planned event, if one is left.
    void StartIslandEvent();
    void SetNextEventCheat(int eventId) override;

private:
    void Plan(const std::vector<int>& years);
    // Called by the agenda; false means that no event was opened.
    bool Open();
    // The modifier is null when the votes have none for this event. Both are looked up in Open and
    // used only after the quorum, so they must stay valid for that long.
    void Finalize(const IslandEvent& event, const Votes::EventModifier* modifier);
    void Apply(const PerClan<int>& changes);

    const Network::IConnection& _connection;
    Network::HostQuorumTracker& _quorum;
    Network::IslandTimeCounter& _clock;
    Agenda::HostAgenda& _agenda;
    const IslandEventCollection& _events;
    const IslandEventsStorage& _storage;
    const Votes::VotesStorage& _votes;
    IslandResources::HostResourcesController& _resources;
    GameStatistics& _statistics;
    // Event numbers still to come, the next one in front. A new plan replaces them all.
    std::deque<int> _plannedEvents;
    Subscription _gameBuilt;
    /// Only while an event waits.
    Subscription _continues;
};

} // namespace Vornhal::IslandEvents
