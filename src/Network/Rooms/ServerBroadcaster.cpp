/*
 * Keeps one composed datagram and broadcasts it on a timer, while count updates replace it. The
 * lock guards it because the two happen on different threads.
 */
#include "Network/Rooms/ServerBroadcaster.h"

#include "Network/Protocol/ConnectionSettings.h"

namespace Vornhal::Network {

ServerBroadcaster::ServerBroadcaster(Transport& transport, TransportServer& server,
                                     ThreadSystem& threadSystem, std::string roomName)
    : _server(server),
      _logger(threadSystem),
      _mailbox(threadSystem),
      _roomName(std::move(roomName)) {
    // Composed before the timer starts, so the first announcement has content. The 1 is the host
    // itself.
    UpdatePlayersCount(1);
    _timer = transport.Every(INTERVAL, [this] { Announce(); });
}

void ServerBroadcaster::UpdatePlayersCount(int count) {
    const std::scoped_lock lock(_lock);
    _payload = RoomAnnouncement{count, _roomName}.Compose();
}

void ServerBroadcaster::Announce() {
    try {
        const std::scoped_lock lock(_lock);
        _server.Broadcast(ConnectionSettings::SERVER_BROADCAST_PORT, _payload);
        _isFailing = false;
    } catch (const NetworkError& error) {
        // Only the first failure in a row is logged and raised; a success arms this again.
        if (std::exchange(_isFailing, true)) return;
        _logger.Log("Sending broadcast failed internally - retry in 0.05 second.");
        _logger.Log(error.what());
        _mailbox.Post([this, error] { Failed.Raise(error); });
    }
}

} // namespace Vornhal::Network
