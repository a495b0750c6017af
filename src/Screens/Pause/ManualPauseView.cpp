/*
 * Shows which clan has paused the game and closes again on None. The state remembered here lets
 * the pause button ask for the opposite; the button itself leaves that state alone until
 * OnPauseChanged reports a change.
 */
#include "Screens/Pause/ManualPauseView.h"

#include "Engine/Core/Log.h"

namespace Vornhal::Pause {

void ManualPauseView::Describe(Type<ManualPauseView>& type) {
    type.Base<UiView>()
        .Required("reasonText", &ManualPauseView::_reasonText)
        .Method("RequestPauseToggle", &ManualPauseView::RequestPauseToggle)
        .Inject(&ManualPauseView::Init);
}

void ManualPauseView::OnPauseChanged(ClanType clan) {
    _isPaused = clan != ClanType::None;
    if (!_isPaused) return Close();
    // Set before opening, so the window does not appear with the previous clan's name.
    _reasonText->SetText(_localization->Localize("menu.pauseReason", ToString(clan)));
    Open();
}

void ManualPauseView::Init(const LocalizationManager& localization,
                           ClientManualPauseController& controller) {
    _localization = &localization;
    _requestPauseCommand = controller.RequestPauseCommand();
}

} // namespace Vornhal::Pause
