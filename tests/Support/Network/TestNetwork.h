#pragma once

#include <deque>

#include "Support/Network/TestDevice.h"

namespace Vornhal::Network {

enum class Medium {
    Simulated,
    /// Real sockets in real time. Only inside a private network: see PrivateNetwork.h.
    Udp,
};

/// Devices on one network, stepped together.
class TestNetwork {
public:
    explicit TestNetwork(DeviceSetup setup = {}, Medium medium = Medium::Simulated,
                         std::uint32_t seed = 1);

    TestDevice& AddDevice();

    /// Adds a device that opens a room.
    TestDevice& AddHost(const std::string& roomName = "Amber II");

    /// These add a device, connect it to the first device's room and run until it is admitted.
    TestDevice& AddPlayer() { return Enter(false); }
    TestDevice& AddSpectator() { return Enter(true); }

    /// Adds a host, the spectators and the other players, and runs until all are in the game.
    /// `Device(0)` is the host; the players come next, then the spectators.
    void StartGame(int players, int spectators = 0);

    /// The first half of `StartGame`: everybody is admitted, and the room is still open.
    void OpenRoom(int players, int spectators = 0);
    /// The second half: the host starts, and this runs until all are in the game.
    void StartLoading();

    /// Where the first device's room is.
    ConnectionParams Room(bool asSpectator = false);

    TestDevice& Device(int index) { return _devices.at(index); }
    TestDevice& Host() { return Device(0); }
    std::deque<TestDevice>& Devices() { return _devices; }
    SimulatedLan& Lan() { return _lan; }

    /// Lets one frame pass on the network and on every device.
    void Step();
    void StepSeconds(float seconds);

    /// False if the condition did not come true in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 60);

    /// Seconds since the network was made.
    double Now() const { return _now; }

    float FrameSeconds = TestRuntime::FRAME;

private:
    TestDevice& Enter(bool asSpectator);
    void Admit(TestDevice& device, bool asSpectator);

    DeviceSetup _setup;
    Medium _medium;
    std::uint32_t _seed;
    double _now = 0;
    SimulatedLan _lan;
    std::deque<TestDevice> _devices;
};

/// Keeps every request of one type that a connection delivers.
template <WireType T>
class Inbox : public std::vector<T> {
public:
    explicit Inbox(TestDevice& device)
        : _subscription(device.GetConnection().On<T>([this](const T& body, NetworkId sender) {
              this->push_back(body);
              Senders.push_back(sender);
          })) {}

    std::vector<NetworkId> Senders;

private:
    Subscription _subscription;
};

} // namespace Vornhal::Network
