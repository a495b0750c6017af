/*
 * Carries transport events to the main thread and on to listeners. The handlers from
 * MakeTransportEvents post to the mailbox, the derived class receives the posted call, and Deliver
 * raises the event or queues it while deliveries are held. Stopping is final, as _isStopped is not
 * set back.
 */
#include "Network/Connection/Connection.h"

#include "Engine/Core/Log.h"
#include "Network/Protocol/NetworkMessage.h"

namespace Vornhal::Network {

Connection::Connection(Transport& transport, ThreadSystem& threadSystem)
    : _transport(transport), _mailbox(threadSystem) {}

TransportEvents Connection::MakeTransportEvents() {
    TransportEvents events;
    events.Connected = [this](const PlayerRecord& record) {
        _mailbox.Post([this, record] { OnConnected(record); });
    };
    events.FrameReceived = [this](NetworkId sender, std::string_view text) {
        std::optional<Request> request = NetworkMessage::Decode(text);
        // Text that does not decode is dropped here. The sender is then taken from the transport,
        // whatever the message itself held.
        if (!request) return;
        request->SenderId = sender;
        _mailbox.Post([this, request = *std::move(request)] { OnRequestArrived(request); });
    };
    events.Disconnected = [this](NetworkId id) {
        _mailbox.Post([this, id] { OnDisconnected(id); });
    };
    return events;
}

void Connection::Deliver(const Request& request) {
    if (_isStopped) return;
    TrafficHeard.Raise();
    if (!_isHolding) return RequestReceived.Raise(request);
    _held.push_back([this, request] { RequestReceived.Raise(request); });
}

void Connection::Deliver(Event<NetworkId>& playerEvent, NetworkId id) {
    if (_isStopped) return;
    if (!_isHolding) return playerEvent.Raise(id);
    // The event is captured by reference, so it has to outlive the queue.
    _held.push_back([&playerEvent, id] { playerEvent.Raise(id); });
}

void Connection::StopDeliveries() {
    _isStopped = true;
    _held.clear();
}

void Connection::ResumeDeliveries() {
    // Holding goes on until the posted call runs, so what arrives in between joins the queue
    // behind older deliveries.
    _mailbox.Post([this] { DeliverHeld(); });
}

void Connection::DeliverHeld() {
    _isHolding = false;
    // A handler may destroy or stop this connection. The loop therefore walks a queue moved out of
    // the member, and checks the lifeline before it reads _isStopped.
    const Lifeline connection = _mailbox.GetLifeline();
    for (const auto& delivery : std::exchange(_held, {})) {
        if (connection.IsAlive() && !_isStopped) Log::Guarded(delivery);
    }
}

} // namespace Vornhal::Network
