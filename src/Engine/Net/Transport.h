#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Net/NetworkError.h"

namespace Vornhal {

/// Names a device for as long as one server runs. Clients count from 1 and no id is used twice.
using NetworkId = std::uint32_t;
inline constexpr NetworkId HOST_ID = 0;

using Milliseconds = std::chrono::milliseconds;

/// What the transport knows of one connected device.
struct PlayerRecord {
    NetworkId Id = HOST_ID;
    std::string Address;
    std::uint16_t Port = 0;

    bool IsHost() const { return Id == HOST_ID; }
};

/// What happens on a server or a client. Every handler is called on the network thread.
struct TransportEvents {
    /// On a server, the device that arrived. On a client, the id that the server gave it.
    std::function<void(const PlayerRecord&)> Connected;
    std::function<void(NetworkId sender, std::string_view text)> FrameReceived;
    /// On a client this names the host, and also tells that it could not be reached at all.
    std::function<void(NetworkId)> Disconnected;
};

/// Work on the network thread. Once it is destroyed, none of its handlers is called again.
class NetworkTask {
public:
    virtual ~NetworkTask() = default;
};

/// Accepts clients and exchanges reliable, ordered frames with them. Destroying it closes every
/// connection in the background, after what was sent has arrived or `CLOSING_TIME` has passed.
class TransportServer : public NetworkTask {
public:
    virtual void Send(NetworkId receiver, std::string text) = 0;

    /// Drops the client once it has been silent for so long, counted from now.
    virtual void SetTimeout(NetworkId client, Milliseconds timeout) = 0;

    /// Closes one connection after what was sent on it.
    virtual void Disconnect(NetworkId client) = 0;

    /// Sends a datagram from the server's socket to the whole network, or throws `NetworkError`.
    virtual void Broadcast(std::uint16_t port, std::span<const std::uint8_t> datagram) = 0;
};

/// A connection to a server, closed as a server's are. Once accepted it never gives up on a silent
/// server, which may only be asleep: that decision is the caller's.
class TransportClient : public NetworkTask {
public:
    /// Frames sent while the connection is still being made leave as soon as it is accepted.
    virtual void Send(std::string text) = 0;
};

/// One device's way onto the local network. It must outlive everything that it hands out.
///
/// Handlers run outside the device's frame: they may use nothing of its runtime, and may neither
/// start nor end a task.
class Transport {
public:
    using DatagramHandler =
        std::function<void(const std::string& sender, std::span<const std::uint8_t> datagram)>;

    static constexpr Milliseconds CONNECT_TIMEOUT{6000};
    static constexpr Milliseconds DEFAULT_TIMEOUT{10000};
    static constexpr Milliseconds CLOSING_TIME{1500};

    virtual ~Transport() = default;

    /// The address that this device's broadcasts come from; the loopback address without a network.
    virtual std::string LocalIp() const = 0;

    /// Throws `NetworkError` when the port is taken.
    virtual std::unique_ptr<TransportServer> Listen(std::uint16_t port, int maxConnections,
                                                    TransportEvents events) = 0;

    /// Connects in the background. Throws `NetworkError` when no route leads to the address.
    virtual std::unique_ptr<TransportClient> Connect(const std::string& address, std::uint16_t port,
                                                     TransportEvents events) = 0;

    /// Hears the broadcasts to a port, which other listeners may share. Throws `NetworkError`.
    virtual std::unique_ptr<NetworkTask> ReceiveBroadcasts(std::uint16_t port,
                                                           DatagramHandler handler) = 0;

    /// Calls the handler each time that the interval has passed.
    virtual std::unique_ptr<NetworkTask> Every(Milliseconds interval,
                                               std::function<void()> handler) = 0;
};

} // namespace Vornhal
