#pragma once

#include "Engine/Services/Container.h"
#include "Network/Connection/ServerConnection.h"
#include "Network/Replication/ModelReplicator.h"
#include "Rules/Pause/ISystemPauseController.h"
#include "Rules/Pause/SystemPauseEntity.h"

namespace Vornhal::Pause {

/// Keeps the list of suspended clans, from the moment that every device has loaded the game.
class HostSystemPauseController final : public ISystemPauseController, public IDisposable {
public:
    HostSystemPauseController(Network::ServerConnection& connection,
                              const Network::GameSession& session,
                              Network::ModelReplicator& replicator, SystemPauseStorage& storage);

    /// Sent at once, because no further frame runs while the device sleeps.
    void OnSystemPause(bool isPaused) override;

    /// Takes the list out of replication, which sends its last changes and its deletion.
    void Dispose() override;

private:
    void BuildEntity();
    void Record(NetworkId player, bool isPaused);
    void DropClansWithoutHuman();

    Network::ServerConnection& _connection;
    const Network::GameSession& _session;
    Network::ModelReplicator& _replicator;
    SystemPauseStorage& _storage;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Pause
