#pragma once

#include "Engine/Net/NetworkError.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Text.h"
#include "Network/Rooms/ServiceDiscoveryHandler.h"
#include "Screens/Base/UiView.h"

namespace Vornhal::Lobby {

/// The button of one room in the list. It is in use while its object is active.
class SpectateServerView final : public Component {
public:
    static void Describe(Type<SpectateServerView>& type);

    /// Shows it under that name, after its siblings.
    void Enable(const std::string& serverName);
    bool IsInUse() const { return Owner().IsActive(); }
    const std::string& ServerName() const { return _serverNameText->GetText(); }

    Event<const std::string&> Chosen;

private:
    void OnClick() { Chosen.Raise(ServerName()); }

    Ref<Text> _serverNameText;
};

/// The list of rooms to watch. While it is open it searches again and again.
class LobbySpectatorUi final : public UI::UiView {
public:
    static void Describe(Type<LobbySpectatorUi>& type);

    Event<const Network::ConnectionParams&> RoomChosen;
    /// The list has closed itself, because it cannot listen for rooms.
    Event<const NetworkError&> SearchFailed;

private:
    using Rooms = std::vector<Network::SpectatorConnectionParams>;

    void Init(Network::ServiceDiscoveryHandler& discovery);
    void OnOpen() override;
    void OnClose() override { _discovery->StopDiscovery(); }
    void Teardown() override;

    void Search();
    void UpdateServerList(const Rooms& rooms);
    SpectateServerView& UnusedView();
    void JoinServer(const std::string& name);

    Ref<SceneObject> _loadingIndicator;
    Ref<SceneObject> _buttonsParent;
    Prefab _buttonTemplate;
    Network::ServiceDiscoveryHandler* _discovery = nullptr;
    std::vector<Ref<SpectateServerView>> _serverViews;
    Rooms _lastDiscoveredServers;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Lobby
