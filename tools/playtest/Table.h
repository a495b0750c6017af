#pragma once

#include <chrono>

#include "Engine/Net/Simulated/SimulatedLan.h"
#include "playtest/Device.h"

namespace Vornhal::Playtest {

/// The game does not go on, though it should.
class Stalled : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Devices on one network, stepped together: first the players, the host at their head, then the
/// spectators. On real sockets it is a single device, and the others are elsewhere.
class Table {
public:
    static constexpr float FRAME = 1.f / 60;

    explicit Table(Options options);

    const Options& GetOptions() const { return _options; }
    std::deque<Device>& Devices() { return _devices; }
    Device& At(int index) { return _devices.at(index); }
    Device& Host() { return At(0); }
    SimulatedLan& Lan() { return _lan; }
    double Now() const { return _now; }

    void Step();
    void StepSeconds(float seconds);

    /// Throws `Stalled`, with `what` in its text, if the condition does not come true in time.
    void StepUntil(std::string_view what, const std::function<bool()>& condition,
                   float maxSeconds = 60);

    /// Waits until the control can be pressed, and taps it.
    void Press(Device& device, std::string_view name);

    /// From the splash or the main menu.
    void EnterLobby(Device& device);

    /// Opens the host's console, types each line, and closes it again.
    void UseConsole(const std::vector<std::string>& lines);

    /// From the splash or the main menu, through the lobby, until everybody is at clan selection.
    void Gather();

    /// Lets the traffic settle in frames of no length, and then describes each connected device
    /// that differs from the host, or does not show each living villager once. On real sockets it
    /// compares nothing, and finds nothing.
    std::vector<std::string> FindMismatches();

    /// Raised after every frame.
    Event<> Stepped;

private:
    void Seat(Device& device, int playerCount);
    void Watch(Device& device);
    void GatherOnRealSockets();

    Options _options;
    SimulatedLan _lan;
    std::deque<Device> _devices;
    double _now = 0;
    std::chrono::steady_clock::time_point _nextFrame = std::chrono::steady_clock::now();
};

} // namespace Vornhal::Playtest
