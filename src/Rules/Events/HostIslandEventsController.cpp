/*
 * Takes an event from its plan to its effect on the clans' resources. When the storage gets its
 * entity, years are registered with the clock and event numbers queued. Each such year adds an
 * entry to the agenda, whose Open publishes the next event and waits for the quorum. Finalize then
 * applies the impacts, clears the current event and resolves the agenda entry.
 */
#include "Rules/Events/HostIslandEventsController.h"

#include "Rules/Events/EventPlanning.h"

namespace Vornhal::IslandEvents {

using namespace Network;
using Votes::EventModifier;

HostIslandEventsController::HostIslandEventsController(
    const IConnection& connection, HostQuorumTracker& quorum, IslandTimeCounter& clock,
    const IslandTimeSettings& timeSettings, Agenda::HostAgenda& agenda,
    const IslandEventCollection& events, const IslandEventsStorage& storage,
    const Votes::VotesStorage& votes, const Votes::VotesSettings& votesSettings,
    IslandResources::HostResourcesController& resources, GameStatistics& statistics)
    : _connection(connection),
      _quorum(quorum),
      _clock(clock),
      _agenda(agenda),
      _events(events),
      _storage(storage),
      _votes(votes),
      _resources(resources),
      _statistics(statistics) {
    // Both settings are captured by reference and read only when the game is built, so they must
    // outlive this subscription.
    _gameBuilt = storage.Added.Subscribe([this, &timeSettings, &votesSettings] {
        Plan(PlanEventYears(_events, timeSettings.GameDuration, votesSettings));
    });
}

void HostIslandEventsController::StartIslandEvent() {
    _agenda.Add([this] { return Open(); });
}

void HostIslandEventsController::SetNextEventCheat(int eventId) {
    // Overwrites the number at the front, which is then not used. With an empty queue there is no
    // next event to replace, and nothing happens.
    if (!_plannedEvents.empty()) _plannedEvents.front() = eventId;
}

void HostIslandEventsController::Plan(const std::vector<int>& years) {
    // Years come unsorted and are not tied to numbers: whichever event opens first takes the front
    // of the queue.
    for (const int year : years) {
        _clock.RegisterYearEvent([this] { StartIslandEvent(); }, static_cast<float>(year));
    }
    // As many numbers as a game has events at the fewest, also when fewer years were free: those
    // past the planned years are never used, but they are drawn all the same.
    _plannedEvents =
        ChooseEvents(_events, std::max(static_cast<int>(years.size()), MIN_EVENTS_PER_ROUND));
}

// Returns true only when a quorum has been started, whose end leads to Finalize and so to Resolve.
// After false, nothing from here resolves the entry.
bool HostIslandEventsController::Open() {
    const auto entity = _storage.Value();
    if (!entity || _plannedEvents.empty()) return false;

    const int eventId = _plannedEvents.front();
    // Removed before the lookup, so an unknown number is used up and cannot block the events
    // behind it.
    _plannedEvents.pop_front();
    const IslandEvent* event = _events.Find(eventId);
    if (!event) {
        Log::Error("Event {} does not exist", eventId);
        return false;
    }

    const EventModifier* modifier = _votes.Value()->GetEventModifier(eventId);
    _continues = _connection.On<ContinueIslandEventRequest>(
        [this](const auto&, NetworkId sender) { _quorum.ReportPlayerPresent(sender); });
    _quorum.RestartTracking([this, event, modifier] { Finalize(*event, modifier); }, false);
    // Published last, when the quorum and the subscription to the continue requests are already in
    // place to count an answer.
    entity->SetCurrent(eventId);
    return true;
}

void HostIslandEventsController::Finalize(const IslandEvent& event, const EventModifier* modifier) {
    _continues.Dispose();
    // `Cancel` drops the event's own changes and the modifier's as well. In other modes both
    // apply, one after the other: a modifier of 4 and an event of -10 reach the resources as two
    // changes.
    if (!modifier || modifier->Mode != Votes::ImpactMode::Cancel) {
        if (modifier) Apply(modifier->ResourcesImpacts);
        Apply(event.ResourcesModification);
    }
    // The entity is fetched anew, because the storage may have been emptied while the players were
    // reading.
    if (const auto entity = _storage.Value())
        entity->SetCurrent(IslandEventCollectionEntity::NO_EVENT);
    _agenda.Resolve();
}

void HostIslandEventsController::Apply(const PerClan<int>& changes) {
    for (const ClanType clan : ClanSettings::ClansByIndex) {
        const int change = changes[ToInt(clan)];
        // Records the change as requested, before the resources have dealt with it.
        _statistics.AddEventImpact(clan, change);
        _resources.ModifyResource(clan, static_cast<float>(change));
    }
}

} // namespace Vornhal::IslandEvents
