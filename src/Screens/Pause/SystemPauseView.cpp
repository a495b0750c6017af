/*
 * Shows whose devices are away and words it differently when the host is among them.
 * UpdatePauseStatus stores the status, opens or closes the window to match, and then picks the
 * texts.
 */
#include "Screens/Pause/SystemPauseView.h"

#include "Screens/Base/ClanNames.h"

namespace Vornhal::Pause {

void SystemPauseView::Describe(Type<SystemPauseView>& type) {
    type.Base<UiView>()
        .Required("titleText", &SystemPauseView::_titleText)
        .Required("buttonText", &SystemPauseView::_buttonText)
        .Method("OnButtonPressed", &SystemPauseView::OnButtonPressed)
        .Inject(&SystemPauseView::Init);
}

void SystemPauseView::UpdatePauseStatus(const SystemPauseStatus& status) {
    // Stored even when no clan is away, so that the button does not send an outdated status.
    _currentStatus = status;
    if (status.PausedClans.empty()) {
        // The first status may be empty before the window has ever opened.
        if (_isOpen) Close();
        return;
    }
    if (!_isOpen) Open();
    if (status.IsHostPaused()) {
        // Relies on IsHostPaused being true only when HostIndex lies within the list.
        ShowTexts("host", ToString(status.PausedClans[status.HostIndex]));
    } else {
        ShowTexts("client", UI::JoinClanNames(status.PausedClans));
    }
}

void SystemPauseView::Init(const LocalizationManager& localization,
                           ClientSystemPauseController& controller) {
    _localization = &localization;
    _buttonPressedCommand = controller.SystemPauseCommand();
}

void SystemPauseView::ShowTexts(std::string_view whoIsAway, const std::string& clans) {
    // "host" leads to the keys "menu.systemPause.host.title" and "menu.systemPause.host.button".
    const std::string key = fmt::format("menu.systemPause.{}.", whoIsAway);
    _titleText->SetText(_localization->Localize(key + "title", clans));
    _buttonText->SetText(_localization->Localize(key + "button", clans));
}

} // namespace Vornhal::Pause
