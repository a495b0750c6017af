#pragma once

#include <mutex>

#include "Engine/Net/Transport.h"
#include "Engine/Reactive/Event.h"
#include "Foundation/Loop/ThreadSafeLogger.h"
#include "Network/Rooms/MainThreadMailbox.h"
#include "Network/Rooms/RoomAnnouncement.h"

namespace Vornhal::Network {

/// Announces a room from the host's game socket for as long as it exists.
class ServerBroadcaster {
public:
    static constexpr Milliseconds INTERVAL{50};

    ServerBroadcaster(Transport& transport, TransportServer& server, ThreadSystem& threadSystem,
                      std::string roomName);

    void UpdatePlayersCount(int count);

    /// Raised when announcements stop getting out. The broadcaster keeps trying.
    Event<const NetworkError&> Failed;

private:
    void Announce();

    TransportServer& _server;
    /// Announcements go out on the network thread, which logs only through this.
    ThreadSafeLogger _logger;
    MainThreadMailbox _mailbox;
    std::string _roomName;
    std::mutex _lock;
    Bytes _payload;
    bool _isFailing = false;
    std::unique_ptr<NetworkTask> _timer;
};

} // namespace Vornhal::Network
