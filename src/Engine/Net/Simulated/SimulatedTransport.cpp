/*
 * Gives one device on the simulated network its servers, clients, broadcast listeners and timers.
 * Servers, listeners and timers enter themselves in the device's lists when built and leave them
 * when destroyed, so the device must outlive them. `RunTasks` drives timers and listeners, while
 * frames travel over links that the network steps. A client creates its link and knocks at the
 * host's port, and the server there admits it.
 */
#include "Engine/Net/Simulated/SimulatedTransport.h"

#include <fmt/format.h>

namespace Vornhal {

class SimulatedTransport::Timer final : public NetworkTask {
public:
    Timer(SimulatedTransport& device, Milliseconds interval, std::function<void()> handler)
        : _device(device), _interval(interval), _handler(std::move(handler)) {
        _device._timers.push_back(this);
    }

    ~Timer() override { std::erase(_device._timers, this); }

    void Run() {
        const auto now = _device._lan.Now();
        if (now < _due) return;
        // Counted from now rather than from the time that was due, so runs missed while suspended
        // are not made up. A 100 ms timer that was due at 100 ms but runs at 450 is next due at
        // 550.
        _due = now + _interval;
        _handler();
    }

private:
    SimulatedTransport& _device;
    Milliseconds _interval;
    std::function<void()> _handler;
    // Declared last, because it is worked out from `_device` and `_interval`, which must be set
    // before it.
    SimulatedLan::Duration _due = _device._lan.Now() + _interval;
};

class SimulatedTransport::Listener final : public NetworkTask {
public:
    Listener(SimulatedTransport& device, std::uint16_t port, DatagramHandler handler)
        : _device(device), _port(port), _handler(std::move(handler)) {
        _device._listeners.push_back(this);
    }

    ~Listener() override { std::erase(_device._listeners, this); }

    void Offer(const SimulatedTransport& sender, std::uint16_t port,
               std::span<const std::uint8_t> bytes) {
        // Unlike a frame, a datagram that cannot get through at this moment is lost.
        if (port != _port || !_device.IsReachable()) return;
        const auto arrival = _device._lan.Now() + sender._line->Delay + _device._line->Delay;
        // The bytes are copied because the span need not outlive the call. Datagrams with equal
        // arrival times keep the order of sending.
        _inbox.emplace(arrival, Datagram{sender._address, {bytes.begin(), bytes.end()}});
    }

    void Run() {
        const auto due = _inbox.upper_bound(_device._lan.Now());
        // A handler may broadcast and so add to this inbox; a multimap's iterators stay valid
        // through that.
        for (const auto& [arrival, datagram] : std::ranges::subrange(_inbox.begin(), due)) {
            _handler(datagram.Sender, datagram.Bytes);
        }
        _inbox.erase(_inbox.begin(), due);
    }

private:
    struct Datagram {
        std::string Sender;
        std::vector<std::uint8_t> Bytes;
    };

    SimulatedTransport& _device;
    std::uint16_t _port;
    DatagramHandler _handler;
    std::multimap<SimulatedLan::Duration, Datagram> _inbox;
};

class SimulatedTransport::Server final : public TransportServer {
public:
    Server(SimulatedTransport& device, std::uint16_t port, int capacity, TransportEvents events)
        : _device(device), _port(port), _capacity(capacity), _events(std::move(events)) {
        // Throwing from the constructor skips the destructor, which would otherwise take the
        // earlier server's entry off the port.
        if (!_device._servers.emplace(port, this).second) {
            throw NetworkError(fmt::format("open port {}", port), std::errc::address_in_use);
        }
    }

    ~Server() override {
        _device._servers.erase(_port);
        // The network shares ownership of the links, so the farewells can still arrive after the
        // server is gone.
        for (const auto& [id, link] : _links) link->Server().Close();
    }

    void Admit(const std::shared_ptr<SimulatedLink>& link, const std::string& address) {
        // Closed links are cleared only here. Until then `Find` may return an end that is no
        // longer open, which ignores what it is told to send.
        std::erase_if(_links, [](const auto& entry) { return !entry.second->Server().IsOpen(); });
        // The client is not told that the server is full. It knocks again in each step, and gets
        // in if a place frees up before it times out.
        if (std::ssize(_links) >= _capacity) return;
        const NetworkId id = ++_lastId;
        // The link must be stored and open before the handler hears of the client, so that `Send`
        // already works from there.
        _links[id] = link;
        link->Accept(id, _device._line, _events);
        _events.Connected({id, address});
    }

    void Send(NetworkId receiver, std::string text) override {
        if (SimulatedLink::End* end = Find(receiver)) {
            _device.CountBytes(text.size());
            end->Send(std::move(text));
        }
    }

    void SetTimeout(NetworkId client, Milliseconds timeout) override {
        if (SimulatedLink::End* end = Find(client)) end->SetTimeout(timeout);
    }

    void Disconnect(NetworkId client) override {
        if (SimulatedLink::End* end = Find(client)) end->HangUp();
    }

    void Broadcast(std::uint16_t port, std::span<const std::uint8_t> datagram) override {
        if (_device._line->IsCutOff) {
            throw NetworkError("broadcast", std::errc::network_unreachable);
        }
        _device.CountBytes(datagram.size());
        // The sender is among these devices, so its own listeners are offered the datagram too.
        for (SimulatedTransport* receiver : _device._lan._devices) {
            for (Listener* listener : receiver->_listeners)
                listener->Offer(_device, port, datagram);
        }
    }

private:
    SimulatedLink::End* Find(NetworkId client) {
        const auto link = _links.find(client);
        return link == _links.end() ? nullptr : &link->second->Server();
    }

    SimulatedTransport& _device;
    std::uint16_t _port;
    int _capacity;
    TransportEvents _events;
    NetworkId _lastId = HOST_ID;
    std::map<NetworkId, std::shared_ptr<SimulatedLink>> _links;
};

class SimulatedTransport::Client final : public TransportClient {
public:
    Client(SimulatedTransport& device, const std::string& address, std::uint16_t port,
           TransportEvents events)
        : _device(device),
          _link(std::make_shared<SimulatedLink>(device._lan, device._line, std::move(events),
                                                [=, this] { Knock(address, port); })) {
        _device._lan._links.push_back(_link);
    }

    // The link can outlive this object, yet its knock uses `this`. Closing the client's end here
    // is what stops the knocking, so it must not be left out.
    ~Client() override { _link->Client().Close(); }

    void Send(std::string text) override {
        _device.CountBytes(text.size());
        _link->Client().Send(std::move(text));
    }

private:
    void Knock(const std::string& address, std::uint16_t port) {
        const SimulatedTransport* host = _device._lan.Find(address);
        // Nothing is reported on failure, because the link calls this again in the next step until
        // the client gives up.
        if (!host || !host->IsReachable() || !_device.IsReachable()) return;
        if (const auto server = host->_servers.find(port); server != host->_servers.end()) {
            server->second->Admit(_link, _device._address);
        }
    }

    SimulatedTransport& _device;
    std::shared_ptr<SimulatedLink> _link;
};

// The number counts the devices ever added, so an address is not used again after its device is
// gone.
SimulatedTransport::SimulatedTransport(SimulatedLan& lan)
    : _lan(lan), _address(fmt::format("10.0.0.{}", ++lan._devicesAdded)) {
    _lan._devices.push_back(this);
}

SimulatedTransport::~SimulatedTransport() {
    std::erase(_lan._devices, this);
}

std::unique_ptr<TransportServer> SimulatedTransport::Listen(std::uint16_t port, int maxConnections,
                                                            TransportEvents events) {
    return std::make_unique<Server>(*this, port, maxConnections, std::move(events));
}

std::unique_ptr<TransportClient> SimulatedTransport::Connect(const std::string& address,
                                                             std::uint16_t port,
                                                             TransportEvents events) {
    // A device that is cut off learns this at once, whereas an absent host shows itself only by
    // the connection timing out.
    if (_line->IsCutOff) throw NetworkError("reach " + address, std::errc::network_unreachable);
    return std::make_unique<Client>(*this, address, port, std::move(events));
}

std::unique_ptr<NetworkTask> SimulatedTransport::ReceiveBroadcasts(std::uint16_t port,
                                                                   DatagramHandler handler) {
    if (_servers.contains(port)) {
        throw NetworkError(fmt::format("listen on port {}", port), std::errc::address_in_use);
    }
    return std::make_unique<Listener>(*this, port, std::move(handler));
}

std::unique_ptr<NetworkTask> SimulatedTransport::Every(Milliseconds interval,
                                                       std::function<void()> handler) {
    return std::make_unique<Timer>(*this, interval, std::move(handler));
}

void SimulatedTransport::RunTasks() {
    // Timers and datagrams wait until the device wakes, and then run if they are due.
    if (_line->IsSuspended) return;
    for (Timer* timer : _timers) timer->Run();
    for (Listener* listener : _listeners) listener->Run();
}

void SimulatedTransport::CountBytes(std::size_t bytes) {
    _bytesSent += bytes;
    _lan._bytesSent += bytes;
}

} // namespace Vornhal
