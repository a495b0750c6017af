#pragma once

#include <deque>
#include <optional>

#include "Engine/Net/Simulated/SimulatedLan.h"

namespace Vornhal {

/// The state of one device's attachment to a simulated network.
struct LineConditions {
    bool IsCutOff = false;
    bool IsSuspended = false;
    SimulatedLan::Duration Delay{};
    std::optional<int> BytesPerSecond;
};

/// One connection on a simulated network: two ends, and the frames on their way between them.
/// Frames wait while they cannot get through, as a reliable transport would resend them.
class SimulatedLink {
public:
    using Duration = SimulatedLan::Duration;

    /// One device's side of the connection.
    class End {
    public:
        void Send(std::string text);
        void SetTimeout(std::optional<Milliseconds> timeout);

        /// Hangs up after what was sent, or after `CLOSING_TIME` if that cannot arrive.
        void HangUp();

        /// Hangs up, and reports nothing more.
        void Close();

        bool IsOpen() const { return _isOpen; }

    private:
        friend SimulatedLink;

        struct Parcel {
            enum class Kind { Acceptance, Frame, Farewell };
            Kind Content;
            std::string Text;
            Duration Arrival{};
        };

        void Dispatch(Parcel parcel);
        void Receive(Duration elapsed);
        void Drop();

        const SimulatedLan* _lan = nullptr;
        End* _other = nullptr;
        NetworkId _otherId = HOST_ID;
        std::shared_ptr<const LineConditions> _line;
        std::optional<TransportEvents> _events;
        std::deque<Parcel> _outbox;
        Duration _busyUntil{};
        Duration _silence{};
        std::optional<Duration> _timeout;
        std::optional<Duration> _closingDeadline;
        bool _isOpen = false;
    };

    SimulatedLink(const SimulatedLan& lan, std::shared_ptr<const LineConditions> clientLine,
                  TransportEvents clientEvents, std::function<void()> knock);

    End& Client() { return _client; }
    End& Server() { return _server; }

    void Accept(NetworkId clientId, std::shared_ptr<const LineConditions> serverLine,
                TransportEvents serverEvents);

    void Step(Duration elapsed);

    bool IsQuiet() const { return _client._outbox.empty() && _server._outbox.empty(); }
    bool IsHalfOpenAt(const LineConditions& clientLine) const {
        return _client._line.get() == &clientLine && _client._isOpen && !_server._isOpen;
    }
    bool IsOver() const { return !_client._isOpen && !_server._isOpen; }

private:
    End _client;
    End _server;

    /// Tries to have the link accepted, until it is or the client gives up.
    std::function<void()> _knock;
};

} // namespace Vornhal
