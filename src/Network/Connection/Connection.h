#pragma once

#include <deque>

#include "Network/Connection/IConnection.h"
#include "Network/Rooms/MainThreadMailbox.h"

namespace Vornhal::Network {

/// What the host's and a client's connection share: the way from the network thread to the game.
class Connection : public IConnection {
public:
    std::string LocalIp() const override { return _transport.LocalIp(); }

    /// Keeps back requests and player events while nobody is there to hear them.
    void HoldDeliveries() { _isHolding = true; }

    /// Delivers what was kept back, in order, at the end of this frame's update pass.
    void ResumeDeliveries();

    /// A request has arrived. Raised also while deliveries are held.
    Event<> TrafficHeard;

protected:
    Connection(Transport& transport, ThreadSystem& threadSystem);

    const MainThreadMailbox& Mailbox() const { return _mailbox; }

    /// Handlers that decode on the network thread and call the three below on the main thread.
    TransportEvents MakeTransportEvents();
    virtual void OnConnected(const PlayerRecord& record) = 0;
    virtual void OnRequestArrived(const Request& request) = 0;
    virtual void OnDisconnected(NetworkId id) = 0;

    void Deliver(const Request& request);
    void Deliver(Event<NetworkId>& playerEvent, NetworkId id);

    /// Nothing that is still on its way to the game reaches it from now on, also what is held back.
    void StopDeliveries();

private:
    void DeliverHeld();

    Transport& _transport;
    MainThreadMailbox _mailbox;
    bool _isHolding = false;
    bool _isStopped = false;
    std::deque<std::function<void()>> _held;
};

} // namespace Vornhal::Network
