/*
 * Keeps a set of the human players still loading and sends LoadingFinishedMessage when the last of
 * them reports or disconnects.
 */
#include "Network/Connection/LoadingHandler.h"

namespace Vornhal::Network {

LoadingHandler::LoadingHandler(ServerConnection& connection) : _connection(connection) {
    for (const SessionParticipant* human : connection.Session()->HumanPlayers()) {
        _awaited.insert(human->Player->Id);
    }
    _subscriptions += connection.On<LoadingFinishedRequest>(
        [this](const LoadingFinishedRequest&, NetworkId sender) { StopAwaiting(sender); });
    _subscriptions += connection.PlayerDisconnected.Subscribe(this, &LoadingHandler::StopAwaiting);
}

void LoadingHandler::StopAwaiting(NetworkId player) {
    // A player who reports and later drops is erased once; the second call finds nothing and sends
    // no second message.
    if (_awaited.erase(player) > 0 && _awaited.empty()) {
        _connection.SendRequest(LoadingFinishedMessage());
    }
}

} // namespace Vornhal::Network
