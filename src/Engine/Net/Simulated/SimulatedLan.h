#pragma once

#include <list>
#include <vector>

#include "Engine/Net/Transport.h"

namespace Vornhal {

class SimulatedTransport;
class SimulatedLink;

/// A local network inside the process, with its own time. Nothing moves on it but in `Advance`,
/// which stands in for every device's network thread, so the same calls give the same run.
///
/// It must outlive the transports on it.
class SimulatedLan {
public:
    using Duration = std::chrono::microseconds;

    SimulatedLan();
    ~SimulatedLan();

    void Advance(float seconds);

    Duration Now() const { return _now; }

    /// The bytes of all frames and datagrams that any device has sent.
    std::uint64_t BytesSent() const { return _bytesSent; }

    /// Whether no frame is on its way over any connection.
    bool IsQuiet() const;

    /// Whether a device's host has dropped it, and word of that has not reached it.
    bool IsForsaken(const SimulatedTransport& device) const;

private:
    friend SimulatedTransport;

    void Step(Duration elapsed);
    SimulatedTransport* Find(const std::string& address) const;

    Duration _now{};
    std::uint64_t _bytesSent = 0;
    int _devicesAdded = 0;
    std::vector<SimulatedTransport*> _devices;
    std::list<std::shared_ptr<SimulatedLink>> _links;
};

} // namespace Vornhal
