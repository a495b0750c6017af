/*
 * Decides on the host who gets which clan. Requests are settled in the order of their arrival
 * against the map of taken clans, and a granted one also counts its sender as present for the
 * quorum. The completed quorum ends the selection. Session changes meanwhile release the clans of
 * players who have left.
 */
#include "Rules/ClanSelection/HostClanSelectionController.h"

#include "Rules/ClanSelection/ClanSelectionController.h"

namespace Vornhal::ClanSelection {

using namespace Network;

HostClanSelectionController::HostClanSelectionController(ServerConnection& connection,
                                                         GameSession& session,
                                                         HostQuorumTracker& quorum,
                                                         Game::HostGameController& game)
    : _connection(connection),
      _session(session),
      _quorum(quorum),
      _game(game),
      _requests(connection.On<ClanSelectionRequest>(this, &HostClanSelectionController::OnRequest)),
      _sessionModified(session.SessionModified.Subscribe([this] { FreeClansOfLeavers(); })) {
    connection.CheckPlayersPresence();
    quorum.RestartTracking([this] { EndSelection(); }, false);
}

void HostClanSelectionController::OnRequest(const ClanSelectionRequest& request, NetworkId sender) {
    SessionParticipant* seat = _session.GetPlayerByNetworkId(sender);
    // A sender without a seat, one that already has a clan, and a request for an unplayable clan
    // get no answer at all.
    if (!seat || seat->Clan != ClanType::None || !IsPlayable(request.Clan)) return;

    // The map takes a clan only if it is not in it yet, so the insertion is both the test and the
    // reservation. The loser of a race gets `None`, which its device reads as a refusal.
    if (!_selectedClans.emplace(request.Clan, sender).second) {
        return _connection.SendRequest(ClanSelectionMessage{ClanType::None, sender});
    }
    seat->Clan = request.Clan;
    _connection.SendRequest(ClanSelectionMessage{request.Clan, sender});
    // Reported last, because this may complete the quorum: by then the clan is in its seat and
    // announced.
    _quorum.ReportPlayerPresent(sender);
}

void HostClanSelectionController::FreeClansOfLeavers() {
    // The loop runs over a copy, since erasing from the map under iteration would invalidate the
    // iterator in use.
    for (const auto& [clan, player] : std::map(_selectedClans)) {
        if (_session.GetPlayerByNetworkId(player)) continue;
        _selectedClans.erase(clan);
        _connection.SendRequest(ClanSelectionMessage{clan, NOBODY});
    }
}

void HostClanSelectionController::EndSelection() {
    // No request may change a seat once the bots are being added to the free ones.
    _requests.Dispose();
    _session.AddBots();
    _game.StartGame();
    // Bots must have their seats before this message, because BotsController looks for them as
    // soon as it arrives.
    _connection.SendRequest(ClanSelectionEndedMessage());
}

} // namespace Vornhal::ClanSelection
