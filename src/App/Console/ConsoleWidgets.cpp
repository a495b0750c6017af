/*
 * Turns what is typed or pressed in the console into calls to callbacks that its owner sets, and
 * shows the results. The widgets themselves know nothing of commands or clocks, and without a
 * callback their input has no effect beyond them. Taking focus and scrolling to a new reply run as
 * routines that wait a frame first.
 */
#include "App/Console/ConsoleWidgets.h"

#include <ranges>

#include "Engine/Data/Type.h"
#include "Foundation/Utilities/StringExtensions.h"

namespace Vornhal::Cheats {

void CheatsConsole::Describe(Type<CheatsConsole>& type) {
    type.Required("commandInput", &CheatsConsole::_commandInput)
        .Required("output", &CheatsConsole::_output)
        .Required("replyPrefab", &CheatsConsole::_replyPrefab)
        .Method("Submit", &CheatsConsole::Submit);
}

// The line is lowered and split at spaces, so "Resource Tellis 53" calls the command "resource"
// with "tellis" and "53". An empty reply prints nothing and leaves the typed text in the field.
void CheatsConsole::Submit() {
    const std::string line = ToLower(_commandInput->GetText());
    if (line.empty()) return Print(" ");

    std::vector<std::string> words;
    for (const auto word : std::views::split(line, ' '))
        words.emplace_back(word.begin(), word.end());
    // The line is not empty here, so the split has given at least one word for front().
    const std::string reply =
        ExecuteAction ? ExecuteAction(words.front(), {words.begin() + 1, words.end()}) : "";
    if (reply.empty()) return;
    Print(reply);
    _commandInput->SetText("");
}

void CheatsConsole::Awake() {
    _submissions = _commandInput->Submitted.Subscribe([this](const std::string&) { Submit(); });
}

void CheatsConsole::Print(std::string reply) {
    Owner().GetScene().Instantiate<Text>(_replyPrefab, &_output->Owner()).SetText(std::move(reply));
    StartRoutine(ScrollToEnd());
}

Routine CheatsConsole::TakeFocus() {
    // The field below may be enabled after this is.
    co_await NextFrame();
    _commandInput->Focus();
}

Routine CheatsConsole::ScrollToEnd() {
    co_await NextFrame();
    _output->SetVerticalPosition(0);
}

void CheatsTimeControls::Describe(Type<CheatsTimeControls>& type) {
    type.Required("yearTimeInput", &CheatsTimeControls::_yearTimeInput)
        .Required("buttonText", &CheatsTimeControls::_buttonText)
        .Required("errorText", &CheatsTimeControls::_errorText)
        .Method("OnTimeToggleButtonPressed", &CheatsTimeControls::OnTimeToggleButtonPressed);
}

void CheatsTimeControls::Awake() {
    _edits = _yearTimeInput->Changed.Subscribe(this, &CheatsTimeControls::OnYearTimeChanged);
    SetError("");
}

// Text that is refused leaves the last good year length in force. Zero must not get through, since
// CheatsHandler divides by this number.
void CheatsTimeControls::OnYearTimeChanged(const std::string& value) {
    const auto seconds = TryParseInt(value);
    if (!seconds) return SetError("Only integer numbers are allowed");
    if (*seconds <= 0) return SetError("The number must be greater than zero");
    SetError("");
    if (YearTimeChangeAction) YearTimeChangeAction(*seconds);
}

void CheatsTimeControls::OnTimeToggleButtonPressed() {
    if (!ToggleGamePauseAction) return;
    const bool isPaused = ToggleGamePauseAction();
    _buttonText->SetText(isPaused ? "Resume" : "Stop");
    _yearTimeInput->Owner().SetActive(!isPaused);
    // An error from before the pause keeps its text while hidden, so it shows again on resuming.
    _errorText->Owner().SetActive(!isPaused && !_errorText->GetText().empty());
}

void CheatsTimeControls::SetError(std::string message) {
    _errorText->Owner().SetActive(!message.empty());
    _errorText->SetText(std::move(message));
}

void CheatsGameTimeDisplay::Describe(Type<CheatsGameTimeDisplay>& type) {
    type.Required("yearTimeText", &CheatsGameTimeDisplay::_yearTimeText)
        .Field("disableOnPause", &CheatsGameTimeDisplay::_disableOnPause)
        .Field("enableOnPause", &CheatsGameTimeDisplay::_enableOnPause);
}

void CheatsGameTimeDisplay::SetGamePaused(bool isPaused) {
    for (const auto& object : _disableOnPause) object->SetActive(!isPaused);
    for (const auto& object : _enableOnPause) object->SetActive(isPaused);
}

} // namespace Vornhal::Cheats
