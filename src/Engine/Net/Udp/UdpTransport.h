/*
 * Declares a transport whose servers, clients, broadcast receivers and timers are requested from
 * one object, which holds the network thread and a table of servers by port.
 */
#pragma once

#include <map>

#include "Engine/Net/Udp/NetworkThread.h"

namespace Vornhal {

class EnetEndpoint;

/// The transport on real sockets. Destroying it waits for the connections that are still closing.
class UdpTransport final : public Transport {
public:
    std::string LocalIp() const override;
    std::unique_ptr<TransportServer> Listen(std::uint16_t port, int maxConnections,
                                            TransportEvents events) override;
    std::unique_ptr<TransportClient> Connect(const std::string& address, std::uint16_t port,
                                             TransportEvents events) override;
    std::unique_ptr<NetworkTask> ReceiveBroadcasts(std::uint16_t port,
                                                   DatagramHandler handler) override;
    std::unique_ptr<NetworkTask> Every(Milliseconds interval,
                                       std::function<void()> handler) override;

private:
    // Weak, so an entry does not keep its endpoint alive and must be locked before use.
    std::map<std::uint16_t, std::weak_ptr<EnetEndpoint>> _serversByPort;
    // Mutable, so that const methods can use it too. Declared last, it is destroyed before the
    // map.
    mutable NetworkThread _thread;
};

} // namespace Vornhal
