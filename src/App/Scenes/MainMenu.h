#pragma once

#include "App/Scenes/ApplicationSceneBehaviour.h"
#include "Audio/Effects/SfxManager.h"
#include "Foundation/Blur/BlurHolder.h"

namespace Vornhal::App {

/// The main menu, which loads the view of the island behind it as a child.
class MainMenuScene final : public ApplicationScene {
public:
    MainMenuScene(std::string visualScene, std::string path)
        : ApplicationScene(ApplicationSceneId::MainMenu, std::move(path)),
          _visualScene(std::move(visualScene)) {}

private:
    void OnEnter() override { RequestChildScene(_visualScene); }

    std::string _visualScene;
};

class MainMenuBehaviour final : public ApplicationSceneBehaviour {
public:
    static void Describe(Type<MainMenuBehaviour>& type);

    /// Leaves a blurred picture of the island for the lobby to stand before.
    void GoToLobby() override;

private:
    void Init(Audio::MusicManager& music, Audio::SfxManager& sfx, BlurHolder& blur);
    void Start() override;

    Audio::MusicManager* _music = nullptr;
    Audio::SfxManager* _sfx = nullptr;
    BlurHolder* _blur = nullptr;
};

} // namespace Vornhal::App
