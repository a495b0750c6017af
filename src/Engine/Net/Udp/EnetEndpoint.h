#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Net/Udp/NetworkThread.h"

struct _ENetHost;   // NOLINT(bugprone-reserved-identifier): the library's own name
struct _ENetPeer;   // NOLINT(bugprone-reserved-identifier): the library's own name
struct _ENetEvent;  // NOLINT(bugprone-reserved-identifier): the library's own name
struct _ENetPacket; // NOLINT(bugprone-reserved-identifier): the library's own name

namespace Vornhal {

/// One ENet socket with its connections, as a server or as a client. It adds what ENet lacks:
/// network ids, heartbeats, exact time-outs and quick resends. Used on the network thread only.
///
/// It keeps itself alive from `Listen` or `Connect` until it has closed.
class EnetEndpoint : public std::enable_shared_from_this<EnetEndpoint> {
public:
    EnetEndpoint(NetworkThread& thread, TransportEvents events);

    void Listen(std::uint16_t port, int maxConnections);
    void Connect(const std::string& address, std::uint16_t port);

    void Send(NetworkId receiver, std::string_view text);
    void SetTimeout(NetworkId id, Milliseconds timeout);
    void Disconnect(NetworkId id);
    void Broadcast(std::uint16_t port, std::span<const std::uint8_t> datagram);

    /// Stops reporting events, and gives up the socket once what was sent has arrived.
    void Close();

    /// Gives up the socket now, if it is only still open to finish closing.
    void CutClosingShort();

private:
    using Clock = std::chrono::steady_clock;

    struct Link {
        _ENetPeer* Peer;
        Milliseconds Timeout;
        Clock::duration Silence{};
    };

    using Links = std::map<NetworkId, Link>;

    /// What ENet had received in order from a connection, taken before it read on.
    struct HeldPacket {
        _ENetPeer* Peer;
        std::uint8_t Channel;
        std::unique_ptr<_ENetPacket, void (*)(_ENetPacket*)> Packet;
    };

    void Start();
    void ShutDown();

    void Tick();
    void DropSilentLinks(Clock::duration elapsed);
    void Service();
    void ServiceSoon();

    static int BeforeDatagram(_ENetHost* host, _ENetEvent* event);
    void HoldReceivedPackets();
    void PassOnHeldPackets();

    void OnConnect(_ENetPeer& peer);
    void OnReceive(const _ENetPeer& peer, std::uint8_t channel, const _ENetPacket& packet);
    void OnAccepted(NetworkId ownId);
    Links::iterator FindLink(const _ENetPeer& peer);
    void Forget(NetworkId id);

    NetworkThread& _thread;
    TransportEvents _events;
    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> _host;
    Links _links;
    std::vector<HeldPacket> _held;
    std::unique_ptr<NetworkTask> _ticker;
    std::unique_ptr<NetworkTask> _watcher;
    Clock::time_point _lastTick = Clock::now();
    Clock::time_point _nextHeartbeat;
    std::optional<Clock::time_point> _closingDeadline;
    bool _isServiceQueued = false;

    bool _isServer = false;
    NetworkId _lastId = HOST_ID;

    /// Has a value while a client waits to be accepted.
    std::optional<std::vector<std::string>> _earlyFrames;
};

} // namespace Vornhal
