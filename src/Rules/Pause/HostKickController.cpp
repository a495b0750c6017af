/*
 * Answers a request by giving the seat of each human whose clan is paused to the computer, then
 * sending a kick message that names the player. Nothing happens without a pause entity or while
 * the host is paused.
 */
#include "Rules/Pause/HostKickController.h"

namespace Vornhal::Pause {

using namespace Network;

HostKickController::HostKickController(IConnection& connection, GameSession& session,
                                       const SystemPauseStorage& storage)
    : _connection(connection),
      _session(session),
      _storage(storage),
      _requests(connection.On<KickPausedPlayersRequest>([this] { KickPausedPlayers(); })) {}

void HostKickController::KickPausedPlayers() {
    const auto pause = _storage.Value();
    if (!pause || pause->IsHostPaused()) return;

    // A clan leaves the entity's list as it loses its human, so this walks a copy.
    const SystemPauseStatus status = pause->Status();
    for (const SessionParticipant* human : GameSession::Seats(_session.HumanPlayers())) {
        if (std::ranges::count(status.PausedClans, human->Clan) == 0) continue;
        // Read before the replacement, after which the seat may no longer hold this player.
        const NetworkId player = human->Player->Id;
        _session.ReplacePlayerWithAi(player);
        _connection.SendRequest(KickMessage{player});
    }
}

} // namespace Vornhal::Pause
