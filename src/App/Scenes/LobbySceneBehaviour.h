#pragma once

#include "App/Scenes/ApplicationSceneBehaviour.h"
#include "Network/Connection/ConnectionHolder.h"
#include "Screens/Lobby/LobbySpectatorUi.h"
#include "Screens/Lobby/TapestryController.h"

namespace Vornhal::App {

/// Turns one press into joining a room that is heard, or else hosting one. Of two lone hosts, the
/// one whose address ends in the higher number joins the other.
class LobbySceneBehaviour final : public ApplicationSceneBehaviour {
public:
    static void Describe(Type<LobbySceneBehaviour>& type);

    void GoToMainMenu() override;
    void GoToLobby() override;
    void GoToGame() override;

private:
    using ConnectionParams = Network::ConnectionParams;

    void Init(Network::ServiceDiscoveryHandler& discovery, Network::ConnectionHolder& holder,
              const LocalizationManager& localization);
    void Start() override;

    void Join();
    void ShowSpectatorUi() { _spectatorUi->Open(); }
    void ForceGameStart() { _holder->SendStartRequest(); }

    void OnDiscoveryFinished(const ConnectionParams& room);
    void Host(const std::vector<std::string>& usedNames);
    void OnDoubleServerDiscoveryFinished(const ConnectionParams& room);
    void JoinRoom(const ConnectionParams& room);
    void JoinAsSpectator(const ConnectionParams& room);

    /// Hides the choices, and follows whichever room this device comes to be in.
    void BeginConnecting();
    void Listen(std::optional<std::string> ipToIgnore,
                void (LobbySceneBehaviour::*onFinished)(const ConnectionParams&));
    void UpdatePlayerCount(int count);
    void ShowEmptyHall();
    void StopListening();
    void Attempt(const std::function<void()>& action);
    void OfferChoicesAgain(const NetworkError& error);
    void ShowProblem(std::string_view key);

    Ref<SceneObject> _buttonsContainer;
    Ref<SceneObject> _searchingIndicator;
    Ref<SceneObject> _forceStartButton;
    Ref<SceneObject> _loadingFeedback;
    Ref<SceneObject> _waitingIndicator;
    Ref<Text> _roomNameText;
    Ref<Text> _problemText;
    std::vector<Ref<Lobby::TapestryController>> _seats;
    Ref<Lobby::LobbySpectatorUi> _spectatorUi;

    Network::ServiceDiscoveryHandler* _discovery = nullptr;
    Network::ConnectionHolder* _holder = nullptr;
    const LocalizationManager* _localization = nullptr;
    int _playerCount = 0;
    Subscriptions _subscriptions;
    Subscriptions _roomEvents;
    Subscription _search;
};

} // namespace Vornhal::App
