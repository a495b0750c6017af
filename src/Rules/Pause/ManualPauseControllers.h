#pragma once

#include "Foundation/Presentation/Command.h"
#include "Network/Connection/IConnection.h"
#include "Network/Session/GameSession.h"
#include "Network/Session/LocalSession.h"
#include "Rules/Pause/ManualPauseEntity.h"

namespace Vornhal::Pause {

/// Lets the local player pause and resume the game for everybody, once it has a clan.
class ClientManualPauseController {
public:
    ClientManualPauseController(Network::IConnection& connection,
                                const Network::LocalSession& session);

    /// Takes true to pause and false to resume.
    Command<bool>& RequestPauseCommand() { return _requestPause; }

private:
    DelegateCommand<bool> _requestPause;
};

/// Any player may pause in its own clan's name, and any player may resume.
class HostManualPauseController {
public:
    HostManualPauseController(const Network::IConnection& connection,
                              const Network::GameSession& session,
                              const ManualPauseStorage& storage);

private:
    void OnRequest(const Network::ManualPauseChangeRequest& request, NetworkId sender);

    const Network::GameSession& _session;
    const ManualPauseStorage& _storage;
    Subscription _requests;
};

} // namespace Vornhal::Pause
