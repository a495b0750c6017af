/*
 * Joins a room and carries requests both ways. The constructor connects and sends an opening
 * request that differs for spectators and players; arrivals come through the base class's mailbox
 * and go on through Deliver. A null _client marks a closed connection, so SendRequest and
 * OnDisconnected do nothing after Dispose.
 */
#include "Network/Connection/ClientConnection.h"

#include "Engine/Core/Log.h"
#include "Network/Protocol/NetworkMessage.h"

namespace Vornhal::Network {

ClientConnection::ClientConnection(Transport& transport, ThreadSystem& threadSystem,
                                   const ConnectionParams& parameters)
    : Connection(transport, threadSystem),
      _isSpectator(parameters.IsSpectator),
      _client(transport.Connect(parameters.Ip, parameters.Port, MakeTransportEvents())) {
    SendRequest(_isSpectator ? Request(SpectateRequest()) : Request(HelloRequest()));
}

void ClientConnection::SendRequest(Request request) {
    if (!_client || (_isSpectator && !request.Is<SpectateRequest>())) return;
    if (request.AllowedSenders() == SentBy::Host) {
        throw std::invalid_argument("Cannot send Message using ClientConnection!");
    }
    _client->Send(NetworkMessage::Encode(request));
}

void ClientConnection::Dispose() {
    _client.reset();
    StopDeliveries();
}

void ClientConnection::OnRequestArrived(const Request& request) {
    // The flag stays set once the game has ended, so a host that leaves afterwards is not reported
    // as a lost connection.
    _hasGameEnded |= request.Is<EndGameMessage>();
    Deliver(request);
}

void ClientConnection::OnDisconnected(NetworkId id) {
    if (!_client || _hasGameEnded) return;
    Log::Error("Host disconnected.");
    Deliver(PlayerDisconnected, id);
}

} // namespace Vornhal::Network
