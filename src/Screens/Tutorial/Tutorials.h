#pragma once

#include "Rules/Pause/ManualPauseControllers.h"
#include "Screens/Tutorial/TutorialBehaviour.h"

namespace Vornhal::Tutorial {

/// Whether this device's player has been through the tutorial, kept in the preferences.
namespace TutorialHandle {
bool IsTutorialPassed();
void SetTutorialPassed(bool isPassed);
} // namespace TutorialHandle

/// Covers the main menu until it has been read to its end once.
class MenuTutorialBehaviour final : public TutorialBehaviour {
    void Start() override;
    void OnQuit() override;
};

/// Opened from the HUD. It pauses the game for everybody while it is read.
class InGameTutorialBehaviour final : public TutorialBehaviour {
public:
    static void Describe(Type<InGameTutorialBehaviour>& type);

private:
    void Init(Pause::ClientManualPauseController& pause, const Network::IConnection& connection);
    void OnOpen() override;
    void OnQuit() override;

    /// Null for a spectator.
    Ref<Command<bool>> _requestPauseCommand;
};

/// Has the main menu show the tutorial again, the next time that it starts.
class ResetTutorialButton final : public Component {
public:
    static void Describe(Type<ResetTutorialButton>& type);

    void ResetTutorial() { TutorialHandle::SetTutorialPassed(false); }
};

} // namespace Vornhal::Tutorial
