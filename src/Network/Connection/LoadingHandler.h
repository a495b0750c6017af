#pragma once

#include <set>

#include "Network/Connection/ServerConnection.h"

namespace Vornhal::Network {

/// Tells everybody, once, that each seated player has either loaded the game scene or left.
class LoadingHandler {
public:
    explicit LoadingHandler(ServerConnection& connection);

private:
    void StopAwaiting(NetworkId player);

    ServerConnection& _connection;
    std::set<NetworkId> _awaited;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Network
