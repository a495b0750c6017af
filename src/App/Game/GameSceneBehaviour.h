#pragma once

#include "App/Scenes/ApplicationSceneBehaviour.h"
#include "Audio/Music/MusicManager.h"
#include "Rules/ClanSelection/ClanSelectionController.h"
#include "Rules/Game/DisconnectHandlers.h"
#include "Rules/Pause/ClientSystemPauseController.h"
#include "Rules/Resources/HostResourcesController.h"
#include "Screens/Pause/PauseCauses.h"

namespace Vornhal::App {

/// Switches between the game scene's three screens, plays its music on the host, and takes the
/// player back to the main menu.
class GameSceneBehaviour final : public ApplicationSceneBehaviour {
public:
    static void Describe(Type<GameSceneBehaviour>& type);

    /// Quits the round.
    void GoToMainMenu() override;

    /// Raised just before that switch.
    Event<> ForceQuitRequested;

private:
    void Init(Game::ClientDisconnectHandler& disconnectHandler, Pause::PauseCauses& pause,
              const Network::IConnection& connection, Audio::MusicManager& music,
              ClanSelection::ClanSelectionController& clanSelection,
              Pause::ClientSystemPauseController& systemPause,
              IslandResources::HostResourcesController* resources);
    void Start() override;

    void OnClansAssigned();
    void OnDisconnected();

    Ref<SceneObject> _gameProgressCanvas;
    Ref<SceneObject> _clanSelectionCanvas;
    Ref<SceneObject> _disconnectCanvas;
    Pause::PauseCauses* _pause = nullptr;
    Audio::MusicManager* _music = nullptr;
    bool _isHost = false;
    Subscription _disconnection;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::App
