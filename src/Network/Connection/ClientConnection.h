#pragma once

#include "Network/Connection/Connection.h"
#include "Network/Rooms/ConnectionParams.h"

namespace Vornhal::Network {

/// The connection of a player or a spectator to somebody else's room.
class ClientConnection final : public Connection {
public:
    /// Throws `NetworkError` when there is no way to the room.
    ClientConnection(Transport& transport, ThreadSystem& threadSystem,
                     const ConnectionParams& parameters);

    /// A spectator's requests are dropped. A player who sends a host's message gets an exception.
    void SendRequest(Request request) override;
    /// Also drops what has arrived and not yet reached the game, so that a game that has lost its
    /// connection stays as it was when it learnt of it.
    void Dispose() override;

    NetworkId LocalId() const override { return _localId; }
    bool IsHost() const override { return false; }
    bool IsSpectator() const override { return _isSpectator; }

private:
    void OnConnected(const PlayerRecord& record) override { _localId = record.Id; }
    void OnRequestArrived(const Request& request) override;
    void OnDisconnected(NetworkId id) override;

    const bool _isSpectator;
    NetworkId _localId = 0;
    bool _hasGameEnded = false;
    std::unique_ptr<TransportClient> _client;
};

} // namespace Vornhal::Network
