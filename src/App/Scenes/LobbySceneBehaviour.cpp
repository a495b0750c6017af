/*
 * Brings this device into a room. Join searches first: a room that is found is joined, and
 * otherwise this device hosts one and searches again for a rival host. Spectators choose a room
 * themselves and skip the search. While connecting, the holder's events drive the hall and the
 * switch to the game, and they are dropped before the scene is left. A NetworkError inside
 * Attempt, or a failed spectator search, undoes the connection and offers the buttons again.
 */
#include "App/Scenes/LobbySceneBehaviour.h"

#include <charconv>

#include "Common/Clans/ClanSettings.h"
#include "Network/Rooms/ServerNamesGenerator.h"

namespace Vornhal::App {
namespace {

// Reads the part after the last dot, so an address ending in .17 gives 17. With no dot, rfind
// returns npos, adding 1 wraps to 0, and the whole text is read. Empty text therefore fails to
// parse and gives no number.
std::optional<int> ExtractLastIpNumber(std::string_view ip) {
    ip.remove_prefix(ip.rfind('.') + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(ip.begin(), ip.end(), number);
    // The number must reach the end of the text: 17a is refused, though its first digits parse.
    if (error == std::errc() && end == ip.end()) return number;
    Log::Error("failed to parse ip address in double server discovery");
    return std::nullopt;
}

} // namespace

void LobbySceneBehaviour::Describe(Type<LobbySceneBehaviour>& type) {
    using Self = LobbySceneBehaviour;
    type.Base<ApplicationSceneBehaviour>()
        .Required("buttonsContainer", &Self::_buttonsContainer)
        .Required("searchingIndicator", &Self::_searchingIndicator)
        .Required("forceStartButton", &Self::_forceStartButton)
        .Required("loadingFeedback", &Self::_loadingFeedback)
        .Required("waitingIndicator", &Self::_waitingIndicator)
        .Required("roomNameText", &Self::_roomNameText)
        .Required("problemText", &Self::_problemText)
        .Required("seats", &Self::_seats)
        .Required("spectatorUi", &Self::_spectatorUi)
        .Method("Join", &Self::Join)
        .Method("ShowSpectatorUi", &Self::ShowSpectatorUi)
        .Method("ForceGameStart", &Self::ForceGameStart)
        .Inject(&Self::Init);
}

void LobbySceneBehaviour::GoToMainMenu() {
    // Events are dropped before the connection, so that nothing raised by the disposal can call
    // back into this behaviour and switch scenes a second time.
    StopListening();
    _holder->DisposeConnection();
    ApplicationSceneBehaviour::GoToMainMenu();
}

void LobbySceneBehaviour::GoToLobby() {
    StopListening();
    _holder->DisposeConnection();
    ApplicationSceneBehaviour::GoToLobby();
}

// Unlike the other two switches this one keeps the connection, since the game is about to be
// played over it.
void LobbySceneBehaviour::GoToGame() {
    StopListening();
    ApplicationSceneBehaviour::GoToGame();
}

void LobbySceneBehaviour::Init(Network::ServiceDiscoveryHandler& discovery,
                               Network::ConnectionHolder& holder,
                               const LocalizationManager& localization) {
    _discovery = &discovery;
    _holder = &holder;
    _localization = &localization;
}

void LobbySceneBehaviour::Start() {
    Runtime& runtime = Runtime::Current();
    runtime.KeepScreenAwake.SetValue(true);
    _subscriptions += runtime.SuspensionChanged.Subscribe([this](bool isSuspended) {
        // Suspension gives up the room as well, because this GoToLobby disposes of the connection
        // before it enters the lobby afresh.
        if (isSuspended) GoToLobby();
    });
    _subscriptions +=
        _spectatorUi->RoomChosen.Subscribe(this, &LobbySceneBehaviour::JoinAsSpectator);
    _subscriptions +=
        _spectatorUi->SearchFailed.Subscribe(this, &LobbySceneBehaviour::OfferChoicesAgain);
    ShowEmptyHall();
}

void LobbySceneBehaviour::Join() {
    BeginConnecting();
    _searchingIndicator->SetActive(true);
    // No address is ignored in this first search, as this device is not hosting yet.
    Attempt([this] { Listen(std::nullopt, &LobbySceneBehaviour::OnDiscoveryFinished); });
}

void LobbySceneBehaviour::OnDiscoveryFinished(const ConnectionParams& room) {
    _searchingIndicator->SetActive(false);
    if (room.IsValid) return JoinRoom(room);
    Log::Info("Failed to connect to server - starting a host!");
    // The names heard during the search are passed on, so that the new room can be given one that
    // is not taken.
    Host(room.UsedServerNames);
}

void LobbySceneBehaviour::Host(const std::vector<std::string>& usedNames) {
    const std::string name =
        Network::ServerNamesGenerator(*_localization).GetUniqueRoomName(usedNames);
    _roomNameText->SetText(name);
    _holder->Host(name);
    _forceStartButton->SetActive(true);
    // Two devices that searched at the same time may both have found nothing and become hosts.
    // This second search looks for the other one and ignores this device's own address.
    Listen(_holder->LocalIp(), &LobbySceneBehaviour::OnDoubleServerDiscoveryFinished);
}

void LobbySceneBehaviour::OnDoubleServerDiscoveryFinished(const ConnectionParams& room) {
    // A host gives way only while the count stands at 1, so that players who have already joined
    // it are not cut off.
    if (!room.IsValid || _playerCount != 1) return;
    const auto theirs = ExtractLastIpNumber(room.Ip);
    const auto ours = ExtractLastIpNumber(_holder->LocalIp().value_or(""));
    // The lower number stays host. If ours is 40 and theirs is 17, this device goes on to join;
    // the other one compares 40 with its own 17 and stays. Equal or unreadable numbers leave both
    // rooms as they are.
    if (!theirs || !ours || *theirs >= *ours) return;
    _holder->DisposeConnection();
    _forceStartButton->SetActive(false);
    JoinRoom(room);
}

void LobbySceneBehaviour::JoinRoom(const ConnectionParams& room) {
    _loadingFeedback->SetActive(true);
    // Subscribed here and not in BeginConnecting, so that a host closing its own room to join
    // another is not yet listening for a lost connection. It comes before Join so that a loss
    // during joining is noticed too.
    _roomEvents += _holder->LostConnection.Subscribe(this, &LobbySceneBehaviour::GoToLobby);
    _holder->Join(room);
}

void LobbySceneBehaviour::JoinAsSpectator(const ConnectionParams& room) {
    if (!room.IsValid) return;
    BeginConnecting();
    Attempt([&] { JoinRoom(room); });
}

void LobbySceneBehaviour::BeginConnecting() {
    _buttonsContainer->SetActive(false);
    _problemText->Owner().SetActive(false);
    // Clears the subscriptions of an earlier attempt, which would otherwise handle each event
    // twice.
    _roomEvents.Clear();
    _roomEvents += _holder->RoomNameReceived.Subscribe(_roomNameText.Get(), &Text::SetText);
    _roomEvents +=
        _holder->PlayerCountUpdated.Subscribe(this, &LobbySceneBehaviour::UpdatePlayerCount);
    _roomEvents += _holder->QuorumAchieved.Subscribe(this, &LobbySceneBehaviour::GoToGame);
    _roomEvents += _holder->ConnectionWentSilent.Subscribe(this, &LobbySceneBehaviour::GoToLobby);
    _roomEvents +=
        _holder->AnnouncementFailed.Subscribe([this] { ShowProblem("lobby.unannounced"); });
}

void LobbySceneBehaviour::Listen(std::optional<std::string> ipToIgnore,
                                 void (LobbySceneBehaviour::*onFinished)(const ConnectionParams&)) {
    _search =
        _discovery->DiscoveryFinished.Subscribe([this, onFinished](const ConnectionParams& room) {
            // Disposed before the handler runs, because the handler may call Listen again, as Host
            // does, and a later disposal would end that new search.
            _search.Dispose();
            // The result can come after the Attempt in Join has returned, so the handler needs one
            // of its own to catch a NetworkError.
            Attempt([&] { (this->*onFinished)(room); });
        });
    // The search starts after the subscription is in place, so that even an immediate result is
    // heard.
    _discovery->LookForServer(std::move(ipToIgnore));
}

void LobbySceneBehaviour::UpdatePlayerCount(int count) {
    _playerCount = count;
    // With a count of 3, seats 0, 1 and 2 are taken and the others are empty. A count above the
    // number of seats simply fills them.
    for (int i = 0; i < std::ssize(_seats); ++i) _seats[i]->SetStatus(i < count);
    _waitingIndicator->SetActive(count < ClanSettings::Count);
}

void LobbySceneBehaviour::ShowEmptyHall() {
    UpdatePlayerCount(0);
    // Has to follow UpdatePlayerCount, which turns the indicator on for a count of 0.
    _waitingIndicator->SetActive(false);
    _roomNameText->SetText(_localization->Localize("lobby.noRoom"));
}

void LobbySceneBehaviour::StopListening() {
    _roomEvents.Clear();
    _search.Dispose();
    _discovery->Abort();
}

// Catches NetworkError alone; other exceptions pass on to the caller.
void LobbySceneBehaviour::Attempt(const std::function<void()>& action) {
    try {
        action();
    } catch (const NetworkError& error) {
        OfferChoicesAgain(error);
    }
}

// Can be called at whatever step the attempt failed, so it resets the indicators of all the steps
// and not just the current one. The reason for the error picks the text that is shown.
void LobbySceneBehaviour::OfferChoicesAgain(const NetworkError& error) {
    Log::Warning("{}", error.what());
    StopListening();
    _holder->DisposeConnection();
    ShowEmptyHall();
    for (const auto& step : {_searchingIndicator, _loadingFeedback, _forceStartButton}) {
        step->SetActive(false);
    }
    _buttonsContainer->SetActive(true);
    ShowProblem("lobby.problem." + ToString(error.Reason()));
}

void LobbySceneBehaviour::ShowProblem(std::string_view key) {
    _problemText->SetText(_localization->Localize(key));
    _problemText->Owner().SetActive(true);
}

} // namespace Vornhal::App
