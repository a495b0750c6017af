/*
 * Keeps a set of devices on one medium and moves them in lockstep: Step first advances the
 * simulated LAN, or sleeps for a frame with real sockets, and then steps each device in the order
 * of adding. Device 0 serves as the host. The helpers that admit devices and start the game step
 * until their condition holds, and throw if it does not in time.
 */
#include "Support/Network/TestNetwork.h"

#include <thread>

#include "Engine/Net/Udp/UdpTransport.h"
#include "Network/Protocol/ConnectionSettings.h"
#include "Support/Network/PrivateNetwork.h"

namespace Vornhal::Network {

TestNetwork::TestNetwork(DeviceSetup setup, Medium medium, std::uint32_t seed)
    : _setup(std::move(setup)), _medium(medium), _seed(seed) {}

TestDevice& TestNetwork::AddDevice() {
    // A network seed of 1 gives its devices 100, 101, 102 and so on, so each device differs but a
    // run can be repeated.
    const std::uint32_t seed = _seed * 100 + _devices.size();
    if (_medium == Medium::Simulated) {
        auto line = std::make_shared<TappedTransport>(std::make_shared<SimulatedTransport>(_lan));
        // A deque leaves its elements in place when it grows at the end, so references to earlier
        // devices stay valid.
        return _devices.emplace_back(std::move(line), seed, _setup);
    }
    if (!IsInPrivateNetwork()) throw std::logic_error("Real sockets need a private network");
    return _devices.emplace_back(std::make_shared<UdpTransport>(), seed, _setup);
}

TestDevice& TestNetwork::AddHost(const std::string& roomName) {
    TestDevice& host = AddDevice();
    host.Holder()->Host(roomName);
    return host;
}

TestDevice& TestNetwork::Enter(bool asSpectator) {
    TestDevice& device = AddDevice();
    Admit(device, asSpectator);
    return device;
}

void TestNetwork::Admit(TestDevice& device, bool asSpectator) {
    device.Holder()->Join(Room(asSpectator));
    if (!StepUntil([&] { return device.IsAdmitted(); }, 10)) {
        throw std::runtime_error("The device was not admitted");
    }
}

void TestNetwork::StartGame(int players, int spectators) {
    OpenRoom(players, spectators);
    StartLoading();
}

void TestNetwork::OpenRoom(int players, int spectators) {
    AddHost();
    // The host already counts as a player. With 3 players and 2 spectators this adds devices 1 to
    // 4; then 3 and 4 are admitted as spectators, and 1 and 2 as players.
    for (int i = 1; i < players + spectators; ++i) AddDevice();

    // The fifth player closes the room, so the spectators go first.
    for (int i = players; i < players + spectators; ++i) Admit(Device(i), true);
    for (int i = 1; i < players; ++i) Admit(Device(i), false);
}

void TestNetwork::StartLoading() {
    Host().Holder()->SendStartRequest();
    if (!StepUntil([&] { return std::ranges::all_of(_devices, &TestDevice::IsInGame); })) {
        throw std::runtime_error("The game did not start");
    }
}

ConnectionParams TestNetwork::Room(bool asSpectator) {
    return {Host().Get<Transport>()->LocalIp(), ConnectionSettings::SERVER_PORT, asSpectator};
}

void TestNetwork::Step() {
    if (_medium == Medium::Simulated) {
        _lan.Advance(FrameSeconds);
    } else {
        std::this_thread::sleep_for(std::chrono::duration<float>(FrameSeconds));
    }
    // Time is counted in frames, not measured: with real sockets a frame can last longer than this
    // adds.
    _now += FrameSeconds;
    for (TestDevice& device : _devices) device.Step(FrameSeconds);
}

void TestNetwork::StepSeconds(float seconds) {
    // Rounded to whole frames: half a second at 1/60 is 30 steps.
    for (int frames = Math::RoundToInt(seconds / FrameSeconds); frames > 0; --frames) Step();
}

bool TestNetwork::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (const double end = _now + maxSeconds; !condition(); Step()) {
        if (_now >= end) return false;
    }
    return true;
}

} // namespace Vornhal::Network
