#pragma once

#include "Engine/Net/Transport.h"

namespace Vornhal::Network {

/// A device's way onto the network with a tap on it, through which a test slips in frames of its
/// own: frames that the device's code would never send, or that never came over the line.
class TappedTransport final : public Transport {
public:
    explicit TappedTransport(std::shared_ptr<Transport> line) : _line(std::move(line)) {}

    Transport& Line() { return *_line; }

    /// Sends the text over this device's connection to a host, as if its own code had written it.
    /// Without such a connection nothing is sent.
    void SendAsClient(std::string text);

    /// Hands the text to this device's room as if a client had sent it, at once.
    void ReceiveAsServer(NetworkId sender, std::string_view text);

    /// Hands the text to this device's connection to a host as if the host had sent it, at once.
    void ReceiveAsClient(std::string_view text);

    bool HasServer() const { return _server != nullptr; }
    bool HasClient() const { return _client != nullptr; }

    std::string LocalIp() const override { return _line->LocalIp(); }
    std::unique_ptr<TransportServer> Listen(std::uint16_t port, int maxConnections,
                                            TransportEvents events) override;
    std::unique_ptr<TransportClient> Connect(const std::string& address, std::uint16_t port,
                                             TransportEvents events) override;
    std::unique_ptr<NetworkTask> ReceiveBroadcasts(std::uint16_t port,
                                                   DatagramHandler handler) override {
        return _line->ReceiveBroadcasts(port, std::move(handler));
    }
    std::unique_ptr<NetworkTask> Every(Milliseconds interval,
                                       std::function<void()> handler) override {
        return _line->Every(interval, std::move(handler));
    }

private:
    class Server;
    class Client;

    std::shared_ptr<Transport> _line;
    /// The latest of each, while it lives.
    Server* _server = nullptr;
    Client* _client = nullptr;
};

} // namespace Vornhal::Network
