#pragma once

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextInput.h"

namespace Vornhal::Cheats {

/// The line that commands are typed into, and the replies above it.
class CheatsConsole final : public Component {
public:
    static void Describe(Type<CheatsConsole>& type);

    void Submit();

    /// From a command and its arguments to the reply.
    std::function<std::string(const std::string&, const std::vector<std::string>&)> ExecuteAction;

private:
    void Awake() override;
    void OnEnable() override { StartRoutine(TakeFocus()); }

    void Print(std::string reply);
    Routine TakeFocus();
    Routine ScrollToEnd();

    Ref<TextInput> _commandInput;
    /// Each reply is a text of its own, so that only those in view are drawn.
    Ref<ScrollView> _output;
    Prefab _replyPrefab;
    Subscription _submissions;
};

/// The field for the length of a year, and the button that stops the island's clock.
class CheatsTimeControls final : public Component {
public:
    static void Describe(Type<CheatsTimeControls>& type);

    void SetSecondsPerYear(int seconds) { _yearTimeInput->SetText(std::to_string(seconds)); }

    std::function<void(int)> YearTimeChangeAction;
    /// Returns whether the clock is now to stand still.
    std::function<bool()> ToggleGamePauseAction;

private:
    void Awake() override;

    void OnYearTimeChanged(const std::string& value);
    void OnTimeToggleButtonPressed();
    /// An empty message clears it.
    void SetError(std::string message);

    Ref<TextInput> _yearTimeInput;
    Ref<Text> _buttonText, _errorText;
    Subscription _edits;
};

/// Shows, outside the window, how long a year lasts or that the clock stands still.
class CheatsGameTimeDisplay final : public Component {
public:
    static void Describe(Type<CheatsGameTimeDisplay>& type);

    void SetYearTime(int secondsPerYear) { _yearTimeText->SetText(std::to_string(secondsPerYear)); }
    void SetGamePaused(bool isPaused);

private:
    Ref<Text> _yearTimeText;
    std::vector<Ref<SceneObject>> _disableOnPause, _enableOnPause;
};

} // namespace Vornhal::Cheats
