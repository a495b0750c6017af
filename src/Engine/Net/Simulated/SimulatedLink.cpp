/*
 * Carries parcels between the two ends of a connection, stamping each with an arrival time when it
 * is sent. An end queues what it sends in its own outbox, and the other end takes it from there in
 * `Receive`, in order. The client is open from the start, the server from `Accept` on. An end
 * closes in `Drop`, after a farewell, too long a silence or a closing deadline.
 */
#include "Engine/Net/Simulated/SimulatedLink.h"

#include <utility>

namespace Vornhal {

SimulatedLink::SimulatedLink(const SimulatedLan& lan,
                             std::shared_ptr<const LineConditions> clientLine,
                             TransportEvents clientEvents, std::function<void()> knock)
    : _knock(std::move(knock)) {
    // The ends point at each other, so a link must stay where it was built.
    _client._lan = _server._lan = &lan;
    _client._other = &_server;
    _server._other = &_client;
    _client._line = std::move(clientLine);
    _client._events = std::move(clientEvents);
    _client._isOpen = true;
    _client.SetTimeout(Transport::CONNECT_TIMEOUT);
}

void SimulatedLink::Accept(NetworkId clientId, std::shared_ptr<const LineConditions> serverLine,
                           TransportEvents serverEvents) {
    _server._otherId = clientId;
    _server._line = std::move(serverLine);
    _server._events = std::move(serverEvents);
    _server._isOpen = true;
    _server.SetTimeout(Transport::DEFAULT_TIMEOUT);
    _server.Dispatch({End::Parcel::Kind::Acceptance});
}

void SimulatedLink::Step(Duration elapsed) {
    // A server end without a line has not been accepted yet. Knocking comes first, so an undelayed
    // acceptance arrives in this same step.
    if (_client._isOpen && !_client._closingDeadline && !_server._line) _knock();
    _server.Receive(elapsed);
    _client.Receive(elapsed);
}

void SimulatedLink::End::Send(std::string text) {
    if (_isOpen && !_closingDeadline) Dispatch({Parcel::Kind::Frame, std::move(text)});
}

void SimulatedLink::End::SetTimeout(std::optional<Milliseconds> timeout) {
    _timeout = timeout;
    _silence = {};
}

void SimulatedLink::End::HangUp() {
    if (!_isOpen || _closingDeadline) return;
    Dispatch({Parcel::Kind::Farewell});
    _closingDeadline = _lan->Now() + Transport::CLOSING_TIME;
}

void SimulatedLink::End::Close() {
    _events.reset();
    HangUp();
}

void SimulatedLink::End::Dispatch(Parcel parcel) {
    Duration delay{};
    Duration transmission{};
    // Delays add up, but the slower line alone sets the pace. With limits of 10,000 and 2,000
    // bytes a second, 1,000 bytes take 0.5 s, and delays of 20 and 30 ms make that 0.55 s. A
    // second such parcel sent at the same moment starts after the first and arrives at 1.05 s.
    for (const auto& line : {_line, _other->_line}) {
        if (!line) continue;
        delay += line->Delay;
        if (!line->BytesPerSecond) continue;
        const auto size = std::ssize(parcel.Text);
        transmission =
            std::max(transmission, Duration(std::chrono::seconds(size)) / *line->BytesPerSecond);
    }
    _busyUntil = std::max(_busyUntil, _lan->Now()) + transmission;
    parcel.Arrival = _busyUntil + delay;
    _outbox.push_back(std::move(parcel));
}

void SimulatedLink::End::Receive(Duration elapsed) {
    if (!_isOpen || _line->IsSuspended) return;

    const bool isWired = !_line->IsCutOff && _other->_line && !_other->_line->IsCutOff;
    const bool hearsHeartbeats = isWired && _other->_isOpen && !_other->_line->IsSuspended;
    // Parcels from a suspended sender still arrive, but its silence counts towards the timeout.
    _silence = hearsHeartbeats ? Duration::zero() : _silence + elapsed;

    auto& inbox = _other->_outbox;
    while (isWired && !inbox.empty() && inbox.front().Arrival <= _lan->Now()) {
        const Parcel parcel = std::move(inbox.front());
        inbox.pop_front();
        switch (parcel.Content) {
        case Parcel::Kind::Acceptance:
            SetTimeout(std::nullopt);
            if (_events) _events->Connected({.Id = _other->_otherId});
            break;
        case Parcel::Kind::Frame:
            if (_events) _events->FrameReceived(_otherId, parcel.Text);
            break;
        // The end that hung up stays open until its farewell arrives, so it is dropped here as
        // well.
        case Parcel::Kind::Farewell: _other->Drop(); return Drop();
        }
    }

    const bool gaveUpClosing = _closingDeadline && _lan->Now() >= *_closingDeadline;
    if (gaveUpClosing || (_timeout && _silence >= *_timeout)) Drop();
}

void SimulatedLink::End::Drop() {
    // A second call stops here, so the end reports its disconnection once.
    if (!std::exchange(_isOpen, false)) return;

    // What has left a sound line still arrives, however slow the line or sleepy the receiver.
    const bool isWired = !_line->IsCutOff && _other->_isOpen && !_other->_line->IsCutOff;
    if (!isWired) {
        _outbox.clear();
    } else if (!_closingDeadline) {
        // With a deadline set, a farewell has already been sent.
        Dispatch({Parcel::Kind::Farewell});
    }
    // With both ends closed, nobody collects these any more.
    if (!_other->_isOpen) _other->_outbox.clear();
    if (const auto events = std::exchange(_events, std::nullopt)) events->Disconnected(_otherId);
}

} // namespace Vornhal
