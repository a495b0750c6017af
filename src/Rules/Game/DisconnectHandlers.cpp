/*
 * Turns dropped connections into game events. On a client a drop means that the host is gone; on
 * the host it names a player, whose loss is announced before the computer takes the seat, until
 * the game has ended.
 */
#include "Rules/Game/DisconnectHandlers.h"

namespace Vornhal::Game {

using namespace Network;

ClientDisconnectHandler::ClientDisconnectHandler(IConnection& connection)
    : _connection(connection),
      _playerDropped(connection.On<PlayerDisconnectedMessage>(
          [this](const PlayerDisconnectedMessage& message) {
              PlayerDisconnected.Raise(message.Clan);
          })) {
    SetListen(true);
}

void ClientDisconnectHandler::SetListen(bool listen) {
    _hostLost.Dispose();
    if (!listen || _connection.IsHost()) return;
    _hostLost = _connection.PlayerDisconnected.Subscribe([this] {
        // One loss is reported once; only another `SetListen(true)` listens again.
        _hostLost.Dispose();
        Disconnected.Raise();
    });
}

void ClientDisconnectHandler::Activate() {
    _connection.Dispose();
    // Raised directly, since `_hostLost` has no subscription on the host or after
    // `SetListen(false)`.
    Disconnected.Raise();
}

HostDisconnectHandler::HostDisconnectHandler(IConnection& connection, GameSession& session)
    : _connection(connection),
      _session(session),
      _drops(connection.PlayerDisconnected.Subscribe(
          this, &HostDisconnectHandler::OnPlayerDisconnected)) {}

void HostDisconnectHandler::OnPlayerDisconnected(NetworkId player) {
    if (_hasGameEnded) return PlayerLeft.Raise(player);

    const SessionParticipant* seat = _session.GetPlayerByNetworkId(player);
    if (!seat) return;
    // The clan is read before the replacement, which may change the seat.
    _connection.SendRequest(PlayerDisconnectedMessage{player, seat->Clan});
    _session.ReplacePlayerWithAi(player);
}

} // namespace Vornhal::Game
