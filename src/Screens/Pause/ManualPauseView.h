#pragma once

#include "Engine/Ui/Text.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Rules/Pause/ManualPauseControllers.h"
#include "Screens/Base/UiView.h"

namespace Vornhal::Pause {

/// The window that names the clan which has paused the game. It also serves the pause button.
class ManualPauseView final : public UI::UiView {
public:
    static void Describe(Type<ManualPauseView>& type);

    /// `None` when the game goes on.
    void OnPauseChanged(ClanType clan);

private:
    void Init(const LocalizationManager& localization, ClientManualPauseController& controller);
    void RequestPauseToggle() { _requestPauseCommand->Execute(!_isPaused); }

    Ref<Text> _reasonText;
    const LocalizationManager* _localization = nullptr;
    Ref<Command<bool>> _requestPauseCommand;
    bool _isPaused = false;
};

} // namespace Vornhal::Pause
