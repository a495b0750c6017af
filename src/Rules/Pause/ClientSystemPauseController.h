#pragma once

#include "Foundation/Presentation/Command.h"
#include "Network/Connection/IConnection.h"
#include "Rules/Pause/ISystemPauseController.h"
#include "Rules/Pause/SystemPauseEntity.h"

namespace Vornhal::Pause {

/// Reports a joined device's suspension to the host and, on every device, serves the button of the
/// window that lists who is away.
class ClientSystemPauseController final : public ISystemPauseController {
public:
    explicit ClientSystemPauseController(Network::IConnection& connection);

    void OnSystemPause(bool isPaused) override;

    /// Has the absent players removed or, if the host is one of them, leaves the game.
    Command<SystemPauseStatus>& SystemPauseCommand() { return _command; }

    /// The player will wait no longer for the host, and wants to go back to the main menu.
    Event<> QuitRoundRequested;

private:
    void StopWaiting(const SystemPauseStatus& status);

    Network::IConnection& _connection;
    DelegateCommand<SystemPauseStatus> _command;
};

} // namespace Vornhal::Pause
