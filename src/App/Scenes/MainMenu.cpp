/*
 * Runs the main menu: it starts the theme, resets the sound effects' snapshot, and blurs the view
 * when the player leaves for the lobby.
 */
#include "App/Scenes/MainMenu.h"

namespace Vornhal::App {

void MainMenuBehaviour::Describe(Type<MainMenuBehaviour>& type) {
    type.Base<ApplicationSceneBehaviour>().Inject(&MainMenuBehaviour::Init);
}

void MainMenuBehaviour::GoToLobby() {
    ApplicationSceneBehaviour::GoToLobby();
    _blur->Blur();
}

void MainMenuBehaviour::Init(Audio::MusicManager& music, Audio::SfxManager& sfx, BlurHolder& blur) {
    _music = &music;
    _sfx = &sfx;
    _blur = &blur;
}

void MainMenuBehaviour::Start() {
    _music->PlayMainTheme(Audio::AudioTrack::Menu, Audio::MusicSettings::MENU_CHANNEL);
    _sfx->SetDefaultSnapshot();
    // The lobby sets this to true, and returning to the menu undoes it.
    Runtime::Current().KeepScreenAwake.SetValue(false);
}

} // namespace Vornhal::App
