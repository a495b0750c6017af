/*
 * Gives the slide show its two endings: the menu's tutorial records that it was passed and hides,
 * while the one in the game closes and lifts the pause it asked for. The record is a key in the
 * preferences, which the reset button removes.
 */
#include "Screens/Tutorial/Tutorials.h"

#include "Engine/Core/Preferences.h"
#include "Engine/Scene/SceneObject.h"

namespace Vornhal::Tutorial {

namespace {

constexpr auto TUTORIAL_KEY = "TUTORIAL";

} // namespace

bool TutorialHandle::IsTutorialPassed() {
    return Preferences::HasKey(TUTORIAL_KEY);
}

void TutorialHandle::SetTutorialPassed(bool isPassed) {
    // Only the presence of the key counts, so the stored 0 still means passed.
    isPassed ? Preferences::SetInt(TUTORIAL_KEY, 0) : Preferences::DeleteKey(TUTORIAL_KEY);
}

void MenuTutorialBehaviour::Start() {
    TutorialBehaviour::Start();
    if (TutorialHandle::IsTutorialPassed()) Owner().SetActive(false);
}

void MenuTutorialBehaviour::OnQuit() {
    TutorialHandle::SetTutorialPassed(true);
    Owner().SetActive(false);
}

void InGameTutorialBehaviour::Describe(Type<InGameTutorialBehaviour>& type) {
    type.Base<TutorialBehaviour>().Inject(&InGameTutorialBehaviour::Init);
}

void InGameTutorialBehaviour::Init(Pause::ClientManualPauseController& pause,
                                   const Network::IConnection& connection) {
    // Spectators get no command, and the checks below then let them read without pausing.
    if (!connection.IsSpectator()) _requestPauseCommand = pause.RequestPauseCommand();
}

void InGameTutorialBehaviour::OnOpen() {
    // The last reading may have ended on any slide.
    SetCurrentSlide(0);
    if (_requestPauseCommand) _requestPauseCommand->Execute(true);
}

void InGameTutorialBehaviour::OnQuit() {
    Close();
    if (_requestPauseCommand) _requestPauseCommand->Execute(false);
}

void ResetTutorialButton::Describe(Type<ResetTutorialButton>& type) {
    type.Method("ResetTutorial", &ResetTutorialButton::ResetTutorial);
}

} // namespace Vornhal::Tutorial
