/*
 * Carries a player's wish to pause or resume from the client to the host. The client sends its own
 * clan to pause and `None` to resume, and the host writes an accepted value to the pause entity.
 */
#include "Rules/Pause/ManualPauseControllers.h"

namespace Vornhal::Pause {

using namespace Network;

// The command refers to `connection` and `session`, so both must outlive it.
ClientManualPauseController::ClientManualPauseController(IConnection& connection,
                                                         const LocalSession& session)
    : _requestPause(
          [&](bool pause) {
              connection.SendRequest(
                  ManualPauseChangeRequest{pause ? session.Clan() : ClanType::None});
          },
          [&] { return session.Clan() != ClanType::None; }) {}

HostManualPauseController::HostManualPauseController(const IConnection& connection,
                                                     const GameSession& session,
                                                     const ManualPauseStorage& storage)
    : _session(session),
      _storage(storage),
      _requests(
          connection.On<ManualPauseChangeRequest>(this, &HostManualPauseController::OnRequest)) {}

void HostManualPauseController::OnRequest(const ManualPauseChangeRequest& request,
                                          NetworkId sender) {
    const auto pause = _storage.Value();
    const SessionParticipant* seat = _session.GetPlayerByNetworkId(sender);
    const ClanType clan = request.RequestingClan;
    // A player can pause only in the name of its own clan, but `None` is accepted from every seat,
    // so anyone seated can end another's pause.
    if (pause && seat && (clan == ClanType::None || clan == seat->Clan)) {
        pause->SetPauseRequestingClan(clan);
    }
}

} // namespace Vornhal::Pause
