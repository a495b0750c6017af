/*
 * Fills two service containers. The application's holds the ConnectionHolder and what else
 * outlasts a game; a game's is built on the connection installed by then, and gets further
 * services when that is a ServerConnection.
 */
#include "Network/NetworkServices.h"

#include "Engine/Core/Runtime.h"
#include "Network/Connection/ConnectionHolder.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Network/Quorum/HostQuorumTracker.h"
#include "Network/Replication/ModelReplicator.h"
#include "Network/Rooms/ServiceDiscoveryHandler.h"
#include "Network/Session/ApplicationSession.h"
#include "Network/Session/LocalSession.h"

namespace Vornhal::Network {

void BindApplicationServices(Container& application) {
    application.BindInstance(Use<Transport>());
    application.Bind<ConnectionFactory>();
    application.Bind<ConnectionHolder>();
    application.Bind<ServiceDiscoveryHandler>();
    application.Bind<ApplicationSession>();
}

void BindGameServices(Container& game) {
    const std::shared_ptr<IConnection> connection = game.Resolve<ConnectionFactory>().Installed();
    const auto server = std::dynamic_pointer_cast<ServerConnection>(connection);
    // A client has no session to check. On the host it exists only after StopBroadcasting, and
    // binding GameSession without it would dereference null.
    if (!connection || (server && !server->Session())) {
        throw std::logic_error("A game needs a connection whose room has started loading");
    }

    game.BindShared(connection);
    game.BindShared(std::make_shared<LocalSession>(connection->LocalId()));
    game.Bind<ModelMap>().AtOnce();
    game.Bind<ModelReplicator>().AtOnce();
    game.Bind<IslandTimeCounter>();
    if (!server) return;

    game.BindShared(server);
    // The session is a part of the ServerConnection and is gone with it.
    game.BindInstance(*server->Session());
    game.Bind<HostQuorumTracker>();
}

} // namespace Vornhal::Network
