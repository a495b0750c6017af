/*
 * Keeps one pause entity in step with the suspended players. It is made when loading finishes, and
 * reports that come earlier leave no trace in it. Reports from this device and from the others
 * both pass through `Record`, which finds the player's clan. A change in the session then clears
 * the clans that no human plays any more.
 */
#include "Rules/Pause/HostSystemPauseController.h"

namespace Vornhal::Pause {

using namespace Network;

HostSystemPauseController::HostSystemPauseController(ServerConnection& connection,
                                                     const GameSession& session,
                                                     ModelReplicator& replicator,
                                                     SystemPauseStorage& storage)
    : _connection(connection), _session(session), _replicator(replicator), _storage(storage) {
    _subscriptions += connection.On<LoadingFinishedMessage>([this] { BuildEntity(); });
    _subscriptions += connection.On<SystemPauseChangeRequest>(
        [this](const SystemPauseChangeRequest& request, NetworkId sender) {
            Record(sender, request.IsPaused);
        });
    _subscriptions += session.SessionModified.Subscribe([this] { DropClansWithoutHuman(); });
}

void HostSystemPauseController::OnSystemPause(bool isPaused) {
    if (const auto pause = _storage.Value()) {
        const bool wasPaused = pause->IsHostPaused();
        Record(_connection.LocalId(), isPaused);
        // A repeated report, or one from a host without a clan, leaves the flag as it was and asks
        // for nothing.
        if (pause->IsHostPaused() != wasPaused) pause->NotifyNeedsReplication();
    }
    // Runs last, so that the entity already holds the new state when the connection hears of the
    // pause, and runs even without an entity.
    _connection.OnSystemPause(isPaused);
}

void HostSystemPauseController::Dispose() {
    // Cleared first, so that no later message builds or changes an entity.
    _subscriptions.Clear();
    const auto pause = _storage.Value();
    if (!pause) return;
    _replicator.RemoveFromReplication(*pause);
    pause->Dispose();
}

void HostSystemPauseController::BuildEntity() {
    // Made without the `ModelFactory`, so it has to be filed in the storage here.
    const auto pause = std::make_shared<SystemPauseEntity>(ID::DEFAULT);
    _storage.Add(pause);
    _replicator.SignUpForReplication(pause);
}

void HostSystemPauseController::Record(NetworkId player, bool isPaused) {
    const SessionParticipant* seat = _session.GetPlayerByNetworkId(player);
    if (!seat) return Log::Warning("Player {} is not present in the current session", player);

    const auto pause = _storage.Value();
    if (!pause || seat->Clan == ClanType::None) return;
    pause->SetClanPauseStatus(seat->Clan, isPaused, player == _connection.LocalId());
}

void HostSystemPauseController::DropClansWithoutHuman() {
    const auto pause = _storage.Value();
    if (!pause) return;
    const SystemPauseStatus status = pause->Status();
    for (const ClanType clan : status.PausedClans) {
        // A clan that the computer has taken over has no player left to report its return, and
        // would otherwise stay in the list.
        if (std::ranges::count(_session.HumanPlayers(), clan, &SessionParticipant::Clan) == 0) {
            pause->SetClanPauseStatus(clan, false, false);
        }
    }
}

} // namespace Vornhal::Pause
