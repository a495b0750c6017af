/*
 * Sends this device's suspensions to the host, and answers the button according to the status that
 * comes with it.
 */
#include "Rules/Pause/ClientSystemPauseController.h"

namespace Vornhal::Pause {

ClientSystemPauseController::ClientSystemPauseController(Network::IConnection& connection)
    : _connection(connection),
      _command([this](const SystemPauseStatus& status) { StopWaiting(status); }) {}

void ClientSystemPauseController::OnSystemPause(bool isPaused) {
    _connection.SendRequest(Network::SystemPauseChangeRequest{isPaused});
}

void ClientSystemPauseController::StopWaiting(const SystemPauseStatus& status) {
    // `HostKickController` ignores requests while the host is paused, so leaving is the only
    // choice that has an effect.
    if (status.IsHostPaused()) {
        QuitRoundRequested.Raise();
    } else {
        _connection.SendRequest(Network::KickPausedPlayersRequest());
    }
}

} // namespace Vornhal::Pause
