/*
 * Sends the local player's choice of clan to the host and turns the answers into events for the
 * presentation. A grant or refusal for this player is remembered until the selection ends; only
 * then does the session receive the clan. Messages about other players change nothing here but the
 * availability of clans.
 */
#include "Rules/ClanSelection/ClanSelectionController.h"

namespace Vornhal::ClanSelection {

using namespace Network;

ClanSelectionController::ClanSelectionController(IConnection& connection, LocalSession& session,
                                                 IslandTimeCounter& clock)
    : _connection(connection),
      _session(session),
      _clock(clock),
      _selectClan([&](ClanType clan) { connection.SendRequest(ClanSelectionRequest{clan}); }) {
    _selectClan.Arm();
    _subscriptions +=
        connection.On<ClanSelectionMessage>(this, &ClanSelectionController::OnClanSelected);
    _subscriptions += connection.On<ClanSelectionEndedMessage>([this] { OnSelectionEnded(); });
    _subscriptions +=
        connection.On<QuorumProgressMessage>([this](const QuorumProgressMessage& message) {
            // A refusal counts as an answer too, so progress may be shown before the player has a
            // clan.
            if (_wasAnswered) QuorumUpdated.Raise(message.CountMissing);
        });
}

void ClanSelectionController::OnClanSelected(const ClanSelectionMessage& message) {
    const bool namesAClan = IsPlayable(message.ClanType);
    if (message.PlayerId == _connection.LocalId()) {
        _wasAnswered = true;
        _grantedClan = namesAClan ? message.ClanType : ClanType::None;
        // A message without a playable clan is a refusal, which arms the command for another try;
        // a grant disarms it.
        _selectClan.Arm(!namesAClan);
    }
    if (namesAClan) ClanAvailabilityChanged.Raise(message.ClanType, message.PlayerId == NOBODY);
}

void ClanSelectionController::OnSelectionEnded() {
    ClansAssigned.Raise();
    // A spectator has no granted clan and follows one derived from its id: with five clans, id 7
    // gives index 2.
    const auto followed = static_cast<int>(_connection.LocalId() % ClanSettings::Count);
    _session.SetClan(_connection.IsSpectator() ? ClanFromInt(followed) : _grantedClan);
    // The host's clock is left alone here, because this code runs on the host's device as well.
    if (!_connection.IsHost()) _clock.StartTime();
}

} // namespace Vornhal::ClanSelection
