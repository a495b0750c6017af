/*
 * Lets other threads use endpoints that live on the network thread. `Listen` and `Connect` start
 * an `EnetEndpoint` there and return an object whose `EndpointHandle` posts the calls that nobody
 * needs to wait for and invokes those whose effect or failure matters to the caller. Both ways
 * share one queue, so calls from one outside thread run in the order in which they were made.
 */
#include "Engine/Net/Udp/UdpTransport.h"

#include <utility>

#include "Engine/Net/Udp/EnetEndpoint.h"

namespace Vornhal {
namespace {

/// Carries calls from any thread to an endpoint, and closes it at the end.
class EndpointHandle {
public:
    EndpointHandle(NetworkThread& thread, std::shared_ptr<EnetEndpoint> endpoint)
        : _thread(thread), _endpoint(std::move(endpoint)) {}

    ~EndpointHandle() {
        // Waits for `Close` to be called, not for the data to arrive: the endpoint may live on
        // through its own tasks. The handle's reference is given up on the network thread.
        _thread.Invoke([this] { std::exchange(_endpoint, nullptr)->Close(); });
    }

    void Post(auto method, auto... arguments) {
        // The queued call holds its own reference to the endpoint and its own arguments. A text
        // moved in here therefore outlives the `string_view` that `EnetEndpoint::Send` makes of
        // it.
        _thread.Post(std::bind_front(method, _endpoint, std::move(arguments)...));
    }

    void Invoke(auto method, auto... arguments) {
        _thread.Invoke(std::bind_front(method, _endpoint, std::move(arguments)...));
    }

private:
    NetworkThread& _thread;
    std::shared_ptr<EnetEndpoint> _endpoint;
};

class UdpServer final : public TransportServer {
public:
    UdpServer(NetworkThread& thread, std::shared_ptr<EnetEndpoint> endpoint)
        : _endpoint(thread, std::move(endpoint)) {}

    void Send(NetworkId receiver, std::string text) override {
        _endpoint.Post(&EnetEndpoint::Send, receiver, std::move(text));
    }

    // Waited for, because a device that is about to sleep relies on it.
    void SetTimeout(NetworkId client, Milliseconds timeout) override {
        _endpoint.Invoke(&EnetEndpoint::SetTimeout, client, timeout);
    }

    void Disconnect(NetworkId client) override {
        _endpoint.Post(&EnetEndpoint::Disconnect, client);
    }

    void Broadcast(std::uint16_t port, std::span<const std::uint8_t> datagram) override {
        // Waited for, because the span only points to the caller's bytes and a `NetworkError` has
        // to reach the caller.
        _endpoint.Invoke(&EnetEndpoint::Broadcast, port, datagram);
    }

private:
    EndpointHandle _endpoint;
};

class UdpClient final : public TransportClient {
public:
    UdpClient(NetworkThread& thread, std::shared_ptr<EnetEndpoint> endpoint)
        : _endpoint(thread, std::move(endpoint)) {}

    void Send(std::string text) override {
        _endpoint.Post(&EnetEndpoint::Send, HOST_ID, std::move(text));
    }

private:
    EndpointHandle _endpoint;
};

} // namespace

std::string UdpTransport::LocalIp() const {
    try {
        // `EnetEndpoint::Broadcast` sends to this same address, so the route to it gives the
        // address that others see.
        return _thread.SourceAddressFor("255.255.255.255");
    } catch (const NetworkError&) {
        return "127.0.0.1";
    }
}

std::unique_ptr<TransportServer> UdpTransport::Listen(std::uint16_t port, int maxConnections,
                                                      TransportEvents events) {
    auto endpoint = std::make_shared<EnetEndpoint>(_thread, std::move(events));
    _thread.Invoke([&] {
        // A server destroyed a moment ago may still hold the port while it finishes closing. One
        // that is still in use is left alone, and `Listen` then throws.
        if (const auto previous = _serversByPort[port].lock()) previous->CutClosingShort();
        endpoint->Listen(port, maxConnections);
        // Reached only if the port was opened, so a failure leaves the earlier entry in place.
        _serversByPort[port] = endpoint;
    });
    return std::make_unique<UdpServer>(_thread, std::move(endpoint));
}

std::unique_ptr<TransportClient> UdpTransport::Connect(const std::string& address,
                                                       std::uint16_t port, TransportEvents events) {
    _thread.SourceAddressFor(address); // Without a route, fail now and not after the time-out.
    auto endpoint = std::make_shared<EnetEndpoint>(_thread, std::move(events));
    // Capturing by reference is fine here, because `Invoke` returns only after the work is done.
    _thread.Invoke([&] { endpoint->Connect(address, port); });
    return std::make_unique<UdpClient>(_thread, std::move(endpoint));
}

std::unique_ptr<NetworkTask> UdpTransport::ReceiveBroadcasts(std::uint16_t port,
                                                             DatagramHandler handler) {
    return _thread.ReceiveDatagrams(port, std::move(handler));
}

std::unique_ptr<NetworkTask> UdpTransport::Every(Milliseconds interval,
                                                 std::function<void()> handler) {
    return _thread.Every(interval, std::move(handler));
}

} // namespace Vornhal
