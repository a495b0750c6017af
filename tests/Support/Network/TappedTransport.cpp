/*
 * Wraps another transport and remembers the latest server and client made through it, so that a
 * test can slip in frames. Ordinary calls pass on to the wrapped line, which gets the same event
 * handlers as the wrapper keeps. SendAsClient goes out over that line, while the two Receive
 * methods call the kept FrameReceived handler directly. Each of the three does nothing while its
 * end does not exist.
 */
#include "Support/Network/TappedTransport.h"

namespace Vornhal::Network {

class TappedTransport::Server final : public TransportServer {
public:
    Server(TappedTransport& tap, std::unique_ptr<TransportServer> line, TransportEvents events)
        : Events(std::move(events)), _tap(tap), _line(std::move(line)) {
        _tap._server = this;
    }

    ~Server() override {
        // Only the latest server clears the pointer. If B was made after A, destroying A leaves
        // the tap on B.
        if (_tap._server == this) _tap._server = nullptr;
    }

    void Send(NetworkId receiver, std::string text) override {
        _line->Send(receiver, std::move(text));
    }
    void SetTimeout(NetworkId client, Milliseconds timeout) override {
        _line->SetTimeout(client, timeout);
    }
    void Disconnect(NetworkId client) override { _line->Disconnect(client); }
    void Broadcast(std::uint16_t port, std::span<const std::uint8_t> datagram) override {
        _line->Broadcast(port, datagram);
    }

    const TransportEvents Events;

private:
    TappedTransport& _tap;
    std::unique_ptr<TransportServer> _line;
};

class TappedTransport::Client final : public TransportClient {
public:
    Client(TappedTransport& tap, TransportEvents events) : Events(std::move(events)), _tap(tap) {
        _tap._client = this;
    }

    ~Client() override {
        if (_tap._client == this) _tap._client = nullptr;
    }

    void Send(std::string text) override { Line->Send(std::move(text)); }

    const TransportEvents Events;
    std::unique_ptr<TransportClient> Line;

private:
    TappedTransport& _tap;
};

void TappedTransport::SendAsClient(std::string text) {
    if (_client) _client->Send(std::move(text));
}

void TappedTransport::ReceiveAsServer(NetworkId sender, std::string_view text) {
    if (_server) _server->Events.FrameReceived(sender, text);
}

void TappedTransport::ReceiveAsClient(std::string_view text) {
    if (_client) _client->Events.FrameReceived(HOST_ID, text);
}

std::unique_ptr<TransportServer> TappedTransport::Listen(std::uint16_t port, int maxConnections,
                                                         TransportEvents events) {
    // The line gets a copy of the events, and the wrapper takes the original afterwards. The
    // server registers itself only once the line is listening.
    auto line = _line->Listen(port, maxConnections, events);
    return std::make_unique<Server>(*this, std::move(line), std::move(events));
}

std::unique_ptr<TransportClient> TappedTransport::Connect(const std::string& address,
                                                          std::uint16_t port,
                                                          TransportEvents events) {
    // The client registers itself before the line connects, so an event raised during Connect
    // already finds it. Send needs Line, which is set when Connect returns. If Connect throws, the
    // client's destructor takes it off the tap again.
    auto client = std::make_unique<Client>(*this, events);
    client->Line = _line->Connect(address, port, std::move(events));
    return client;
}

} // namespace Vornhal::Network
