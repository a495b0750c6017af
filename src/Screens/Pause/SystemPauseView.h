/*
 * Declares a window that works in two directions: a status comes in through UpdatePauseStatus, and
 * a press of the button sends the latest one out through a command. Init supplies that command and
 * the localization, so it must come first.
 */
#pragma once

#include "Engine/Ui/Text.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Rules/Pause/ClientSystemPauseController.h"
#include "Screens/Base/UiView.h"

namespace Vornhal::Pause {

/// The window that lists the clans whose devices are away. Its button gives up waiting for them.
class SystemPauseView final : public UI::UiView {
public:
    static void Describe(Type<SystemPauseView>& type);

    // An empty list of paused clans closes the window.
    void UpdatePauseStatus(const SystemPauseStatus& status);

private:
    void Init(const LocalizationManager& localization, ClientSystemPauseController& controller);
    void OnOpen() override { _isOpen = true; }
    void OnClose() override { _isOpen = false; }
    void OnButtonPressed() { _buttonPressedCommand->Execute(_currentStatus); }
    void ShowTexts(std::string_view whoIsAway, const std::string& clans);

    Ref<Text> _titleText;
    Ref<Text> _buttonText;
    const LocalizationManager* _localization = nullptr;
    Ref<Command<SystemPauseStatus>> _buttonPressedCommand;
    SystemPauseStatus _currentStatus;
    // Set in the open and close hooks, not in UpdatePauseStatus, so it also follows a close from
    // elsewhere.
    bool _isOpen = false;
};

} // namespace Vornhal::Pause
