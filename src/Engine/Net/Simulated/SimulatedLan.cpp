/*
 * Moves simulated time forward in short steps. Each one runs the devices' timers and listeners
 * before the connections, so that what a task sends without delay can arrive in the same step.
 */
#include "Engine/Net/Simulated/SimulatedLan.h"

#include "Engine/Net/Simulated/SimulatedLink.h"
#include "Engine/Net/Simulated/SimulatedTransport.h"

namespace Vornhal {

SimulatedLan::SimulatedLan() = default;
SimulatedLan::~SimulatedLan() = default;

void SimulatedLan::Advance(float seconds) {
    constexpr Duration LONGEST_STEP = Milliseconds(25);
    auto left = std::chrono::round<Duration>(std::chrono::duration<float>(seconds));
    // 0.06 seconds make steps of 25, 25 and 10 ms. Zero seconds still make one step, which runs
    // what is already due.
    do {
        const Duration step = std::min(left, LONGEST_STEP);
        Step(step);
        left -= step;
    } while (left > Duration::zero());
}

bool SimulatedLan::IsQuiet() const {
    return std::ranges::all_of(_links, &SimulatedLink::IsQuiet);
}

bool SimulatedLan::IsForsaken(const SimulatedTransport& device) const {
    return std::ranges::any_of(_links,
                               [&](const auto& link) { return link->IsHalfOpenAt(*device._line); });
}

void SimulatedLan::Step(Duration elapsed) {
    _now += elapsed;
    for (SimulatedTransport* device : _devices) device->RunTasks();
    // A handler may connect and so append a link meanwhile. A list allows that, and the loop
    // reaches the new link too.
    for (const auto& link : _links) link->Step(elapsed);
    _links.remove_if([](const auto& link) { return link->IsOver(); });
}

SimulatedTransport* SimulatedLan::Find(const std::string& address) const {
    const auto found = std::ranges::find(_devices, address, &SimulatedTransport::LocalIp);
    return found == _devices.end() ? nullptr : *found;
}

} // namespace Vornhal
