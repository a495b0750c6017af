/*
 * Lists the rooms that discovery finds as buttons and reports the one that is tapped. Opening
 * starts a search, and each result that arrives while the list is active updates the buttons and
 * starts the next search. Buttons are pooled: one whose room has gone is deactivated and later
 * serves another room. A tap travels through Chosen to JoinServer, which looks the name up in the
 * last results.
 */
#include "Screens/Lobby/LobbySpectatorUi.h"

namespace Vornhal::Lobby {

using Room = Network::SpectatorConnectionParams;

void SpectateServerView::Describe(Type<SpectateServerView>& type) {
    type.Required("serverNameText", &SpectateServerView::_serverNameText)
        .Method("OnClick", &SpectateServerView::OnClick);
}

void SpectateServerView::Enable(const std::string& serverName) {
    // A reused button would otherwise keep its old place, so a new room could turn up in the
    // middle of the list.
    Owner().SetAsLastSibling();
    Owner().SetActive(true);
    _serverNameText->SetText(serverName);
}

void LobbySpectatorUi::Describe(Type<LobbySpectatorUi>& type) {
    type.Base<UiView>()
        .Required("loadingIndicator", &LobbySpectatorUi::_loadingIndicator)
        .Required("buttonsParent", &LobbySpectatorUi::_buttonsParent)
        .Required("buttonTemplate", &LobbySpectatorUi::_buttonTemplate)
        .Inject(&LobbySpectatorUi::Init);
}

void LobbySpectatorUi::Init(Network::ServiceDiscoveryHandler& discovery) {
    _discovery = &discovery;
    _subscriptions +=
        discovery.SpectatorDiscoveryFinished.Subscribe(this, &LobbySpectatorUi::UpdateServerList);
}

void LobbySpectatorUi::OnOpen() {
    _loadingIndicator->SetActive(true);
    for (const auto& view : _serverViews) view->Owner().SetActive(false);
    Search();
}

void LobbySpectatorUi::Teardown() {
    UiView::Teardown();
    _discovery->StopDiscovery();
}

void LobbySpectatorUi::Search() {
    try {
        _discovery->ListAllServers();
    } catch (const NetworkError& error) {
        // Being inactive also ends the cycle, since UpdateServerList then ignores a late result.
        Owner().SetActive(false);
        SearchFailed.Raise(error);
    }
}

void LobbySpectatorUi::UpdateServerList(const Rooms& rooms) {
    // Without this check a late result would start a new search through the call at the end.
    if (!Owner().IsActive()) return;
    _lastDiscoveredServers = rooms;
    _loadingIndicator->SetActive(rooms.empty());
    // Stale buttons are hidden first so that new rooms can take them over. With buttons A and B
    // and results B and C, A is hidden, B stays and C gets A's button.
    for (const auto& view : _serverViews) {
        if (!std::ranges::count(rooms, view->ServerName(), &Room::ServerName))
            view->Owner().SetActive(false);
    }
    for (const Room& room : rooms) {
        // A hidden button keeps its old text, so the name alone would match one that nobody can
        // see. Two rooms of the same name share one button.
        const auto showsIt = [&](const auto& view) {
            return view->IsInUse() && view->ServerName() == room.ServerName;
        };
        if (std::ranges::none_of(_serverViews, showsIt)) UnusedView().Enable(room.ServerName);
    }
    Search();
}

SpectateServerView& LobbySpectatorUi::UnusedView() {
    for (const auto& view : _serverViews) {
        if (!view->IsInUse()) return *view;
    }
    auto& view =
        Owner().GetScene().Instantiate<SpectateServerView>(_buttonTemplate, &*_buttonsParent);
    // Subscribed once, when the button is made; reuse must not subscribe again, or one tap would
    // count twice.
    _subscriptions += view.Chosen.Subscribe(this, &LobbySpectatorUi::JoinServer);
    return *_serverViews.emplace_back(view);
}

void LobbySpectatorUi::JoinServer(const std::string& name) {
    const auto room = std::ranges::find(_lastDiscoveredServers, name, &Room::ServerName);
    if (room == _lastDiscoveredServers.end()) return;
    // Taken before the list is cleared, because clearing invalidates the iterator.
    const Network::ConnectionParams parameters = room->ToConnectionParams();
    _lastDiscoveredServers.clear(); // A second tap during the fade joins nothing.
    Close();
    RoomChosen.Raise(parameters);
}

} // namespace Vornhal::Lobby
