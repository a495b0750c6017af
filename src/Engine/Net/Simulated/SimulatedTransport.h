#pragma once

#include <map>

#include "Engine/Net/Simulated/SimulatedLink.h"

namespace Vornhal {

/// One device on a `SimulatedLan`, and the mishaps that can befall it there.
class SimulatedTransport final : public Transport {
public:
    /// Devices get the addresses 10.0.0.1, 10.0.0.2 and so on in the order of their creation.
    explicit SimulatedTransport(SimulatedLan& lan);
    ~SimulatedTransport() override;

    /// Out of range: nothing gets in or out, and nobody is told.
    bool IsCutOff() const { return _line->IsCutOff; }
    void SetCutOff(bool isCutOff) { _line->IsCutOff = isCutOff; }

    /// Asleep, network thread and all: the device sends no heartbeats and runs no timers, and what
    /// reaches it waits. (A device whose frames merely stop needs no call: it stays connected.)
    void SetSuspended(bool isSuspended) { _line->IsSuspended = isSuspended; }

    /// Added to the way of everything that this device sends or is sent from now on.
    void SetDelay(Milliseconds delay) { _line->Delay = delay; }

    /// Limits each direction of each of this device's connections.
    void SetBandwidth(std::optional<int> bytesPerSecond) { _line->BytesPerSecond = bytesPerSecond; }

    /// The bytes of the frames and datagrams that this device has sent, without ENet's headers.
    std::uint64_t BytesSent() const { return _bytesSent; }

    std::string LocalIp() const override { return _address; }
    std::unique_ptr<TransportServer> Listen(std::uint16_t port, int maxConnections,
                                            TransportEvents events) override;
    std::unique_ptr<TransportClient> Connect(const std::string& address, std::uint16_t port,
                                             TransportEvents events) override;
    std::unique_ptr<NetworkTask> ReceiveBroadcasts(std::uint16_t port,
                                                   DatagramHandler handler) override;
    std::unique_ptr<NetworkTask> Every(Milliseconds interval,
                                       std::function<void()> handler) override;

private:
    friend SimulatedLan;
    class Server;
    class Client;
    class Listener;
    class Timer;

    bool IsReachable() const { return !_line->IsCutOff && !_line->IsSuspended; }
    void RunTasks();
    void CountBytes(std::size_t bytes);

    SimulatedLan& _lan;
    std::string _address;
    std::shared_ptr<LineConditions> _line = std::make_shared<LineConditions>();
    std::uint64_t _bytesSent = 0;
    std::map<std::uint16_t, Server*> _servers;
    std::vector<Listener*> _listeners;
    std::vector<Timer*> _timers;
};

} // namespace Vornhal
