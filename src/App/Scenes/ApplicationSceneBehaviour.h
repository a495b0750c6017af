#pragma once

#include "Foundation/Scenes/ApplicationSceneMachine.h"

namespace Vornhal::App {

/// Base of the component that drives one scene of the application. An override of a `GoTo` tidies
/// up, and then calls this one's.
class ApplicationSceneBehaviour : public Component {
public:
    static void Describe(Type<ApplicationSceneBehaviour>& type);

    virtual void GoToMainMenu() { _sceneMachine->SwitchScene(ApplicationSceneId::MainMenu); }
    virtual void GoToLobby() { _sceneMachine->SwitchScene(ApplicationSceneId::Lobby); }
    virtual void GoToGame() { _sceneMachine->SwitchScene(ApplicationSceneId::Game); }
    void GoToEndScreen() { _sceneMachine->SwitchScene(ApplicationSceneId::GameEnd); }

private:
    void InitScene(ApplicationSceneMachine& sceneMachine) { _sceneMachine = &sceneMachine; }

    ApplicationSceneMachine* _sceneMachine = nullptr;
};

} // namespace Vornhal::App
