/*
 * Shows one seat of the lobby. Start writes the player's numbered label once, and SetStatus
 * switches text, background colour and checkmark together between ready and not connected. Both
 * use the injected localization, so Init must run before them.
 */
#include "Screens/Lobby/TapestryController.h"

namespace Vornhal::Lobby {

void TapestryController::Describe(Type<TapestryController>& type) {
    type.Required("background", &TapestryController::_background)
        .Required("readyCheckmark", &TapestryController::_readyCheckmark)
        .Required("statusText", &TapestryController::_statusText)
        .Required("playerText", &TapestryController::_playerText)
        .Required("disconnectedColor", &TapestryController::_disconnectedColor)
        .Required("connectedColor", &TapestryController::_connectedColor)
        .Required("playerKey", &TapestryController::_playerKey)
        .Inject(&TapestryController::Init);
}

void TapestryController::SetStatus(bool isReady) {
    _statusText->SetText(_localization->Localize(isReady ? "menu.ready" : "menu.notConnected"));
    _background->SetColor(isReady ? _connectedColor : _disconnectedColor);
    _readyCheckmark->SetActive(isReady);
}

void TapestryController::Start() {
    // Sibling indices count from 0, so the first seat reads 1. A later reordering does not
    // renumber it.
    _playerText->SetText(
        fmt::format("{} {}", _localization->Localize(_playerKey), Owner().SiblingIndex() + 1));
}

} // namespace Vornhal::Lobby
