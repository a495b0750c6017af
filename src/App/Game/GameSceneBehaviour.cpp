/*
 * Switches the game scene between its canvases as the game goes on: clan selection from the start,
 * progress once the clans are assigned, and the disconnect canvas when the connection is lost.
 * Init subscribes to the events behind the later changes and stores the services that the handlers
 * use, so it has to run before them. The scene also picks its music and leads the way back to the
 * main menu.
 */
#include "App/Game/GameSceneBehaviour.h"

namespace Vornhal::App {

using Audio::AudioTrack;
using Audio::MusicSettings;

void GameSceneBehaviour::Describe(Type<GameSceneBehaviour>& type) {
    type.Base<ApplicationSceneBehaviour>()
        .Required("gameProgressCanvas", &GameSceneBehaviour::_gameProgressCanvas)
        .Required("clanSelectionCanvas", &GameSceneBehaviour::_clanSelectionCanvas)
        .Required("disconnectCanvas", &GameSceneBehaviour::_disconnectCanvas)
        .Inject(&GameSceneBehaviour::Init);
}

// The disconnection is given up first: ForceQuitRequested makes GameController activate the
// disconnect handler, and on a wanted exit that must not open the disconnect canvas. The base call
// comes last, after that cleanup.
void GameSceneBehaviour::GoToMainMenu() {
    _disconnection.Dispose();
    _subscriptions.Clear();
    _music->PlayMainTheme(AudioTrack::None, MusicSettings::GAME_CHANNEL);
    ForceQuitRequested.Raise();
    ApplicationSceneBehaviour::GoToMainMenu();
}

void GameSceneBehaviour::Init(Game::ClientDisconnectHandler& disconnectHandler,
                              Pause::PauseCauses& pause, const Network::IConnection& connection,
                              Audio::MusicManager& music,
                              ClanSelection::ClanSelectionController& clanSelection,
                              Pause::ClientSystemPauseController& systemPause,
                              IslandResources::HostResourcesController* resources) {
    _pause = &pause;
    _music = &music;
    _isHost = connection.IsHost();
    _disconnection =
        disconnectHandler.Disconnected.Subscribe(this, &GameSceneBehaviour::OnDisconnected);
    _subscriptions +=
        clanSelection.ClansAssigned.Subscribe(this, &GameSceneBehaviour::OnClansAssigned);
    _subscriptions +=
        systemPause.QuitRoundRequested.Subscribe(this, &GameSceneBehaviour::GoToMainMenu);
    // The controller may be null, and then the music does not follow the leading clan.
    if (resources) {
        _subscriptions +=
            resources->LeaderMeasured.Subscribe(_music, &Audio::MusicManager::PlayClanTheme);
    }
}

void GameSceneBehaviour::Start() {
    _clanSelectionCanvas->SetActive(true);
    _music->PlayMainTheme(_isHost ? AudioTrack::Game : AudioTrack::None,
                          MusicSettings::GAME_CHANNEL);
}

void GameSceneBehaviour::OnClansAssigned() {
    Log::Info("The clans are assigned");
    _clanSelectionCanvas->SetActive(false);
    _gameProgressCanvas->SetActive(true);
}

void GameSceneBehaviour::OnDisconnected() {
    // The first loss ends the subscription, so a second event cannot hold the pause again.
    _disconnection.Dispose();
    _pause->Hold(Pause::PauseCause::LostConnection);
    _disconnectCanvas->SetActive(true);
}

} // namespace Vornhal::App
