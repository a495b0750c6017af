#pragma once

#include <map>
#include <optional>
#include <set>

#include "Engine/Net/AndroidMulticastLock.h"
#include "Engine/Net/Transport.h"
#include "Engine/Reactive/Event.h"
#include "Network/Rooms/ConnectionParams.h"
#include "Network/Rooms/MainThreadMailbox.h"
#include "Network/Rooms/RoomAnnouncement.h"

namespace Vornhal::Network {

/// A room in the spectator's list.
struct SpectatorConnectionParams {
    std::string Ip;
    std::string ServerName;

    ConnectionParams ToConnectionParams() const;
};

/// Finds rooms by listening for their announcements. One search runs at a time: a new one takes
/// the place of the last. Both throw `NetworkError` when they cannot listen.
class ServiceDiscoveryHandler {
public:
    static constexpr Milliseconds JOIN_TIMEOUT{10000};
    static constexpr Milliseconds LISTING_TIME{2000};

    ServiceDiscoveryHandler(Transport& transport, ThreadSystem& threadSystem);

    /// Ends at the first room that is heard, whether or not it has a free seat.
    void LookForServer(std::optional<std::string> ipToIgnore = std::nullopt);

    /// Gathers every room, full or not.
    void ListAllServers();

    /// Stops listening. The search still reports what it has heard.
    void Abort();
    void StopDiscovery() { Abort(); }

    /// Valid for a room with a free seat; otherwise with every room name heard so far.
    Event<const ConnectionParams&> DiscoveryFinished;
    Event<const std::vector<SpectatorConnectionParams>&> SpectatorDiscoveryFinished;

private:
    enum class Purpose { Join, Spectate };

    struct Search {
        int Number;
        Purpose Kind;
        std::optional<std::string> IpToIgnore;
        std::string LastSender = "0.0.0.0";
        AndroidMulticastLock Lock = AndroidMulticastLock::Acquire();
        std::unique_ptr<NetworkTask> Listener;
    };

    void Begin(Purpose purpose, std::optional<std::string> ipToIgnore, Milliseconds duration);
    void OnDatagram(const std::string& sender, const std::optional<RoomAnnouncement>& room);
    void OnTimeUp(int searchNumber, Purpose purpose);
    void End(bool serverResponded);

    Transport& _transport;
    MainThreadMailbox _mailbox;
    std::set<std::string> _usedServerNames;
    std::vector<SpectatorConnectionParams> _discoveredServers;
    int _searchesBegun = 0;
    std::optional<Search> _search;
    /// By search number. A timer outlasts its search, and ends whichever runs when it fires.
    std::map<int, std::unique_ptr<NetworkTask>> _timers;
};

} // namespace Vornhal::Network
