#pragma once

#include "Network/Connection/IConnection.h"
#include "Network/Session/GameSession.h"
#include "Rules/Pause/SystemPauseEntity.h"

namespace Vornhal::Pause {

/// Takes the seats of the suspended players away when a player asks for it.
class HostKickController {
public:
    HostKickController(Network::IConnection& connection, Network::GameSession& session,
                       const SystemPauseStorage& storage);

private:
    void KickPausedPlayers();

    Network::IConnection& _connection;
    Network::GameSession& _session;
    const SystemPauseStorage& _storage;
    Subscription _requests;
};

} // namespace Vornhal::Pause
