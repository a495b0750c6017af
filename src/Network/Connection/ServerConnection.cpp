/*
 * Runs the host's side of a room. A new connection waits in _newcomers until its hello or spectate
 * request moves it to _players or _spectators, or gets it disconnected. OnRequestArrived checks a
 * request against its sender's standing before delivering it, while the host's own requests go to
 * its mailbox without that check. Once StopBroadcasting has created the session, nobody is
 * admitted, and players without a seat in it are ignored.
 */
#include "Network/Connection/ServerConnection.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Network/Protocol/ConnectionSettings.h"
#include "Network/Protocol/NetworkMessage.h"

namespace Vornhal::Network {
namespace {

// About 49 days, the most that 32 bits of milliseconds can hold.
constexpr Milliseconds NO_TIMEOUT{std::numeric_limits<std::uint32_t>::max()};

int DrawSeed() {
    // A draw of 1 would give 2147483648, one more than an int holds, so it is capped at 2147483647
    // before the cast.
    return static_cast<int>(std::min<double>(Random::Value() * 0x1p31, INT32_MAX));
}

bool Remove(std::vector<PlayerRecord>& records, NetworkId id) {
    return std::erase_if(records, [id](const PlayerRecord& record) { return record.Id == id; });
}

} // namespace

ServerConnection::ServerConnection(Transport& transport, ThreadSystem& threadSystem,
                                   std::string roomName)
    : Connection(transport, threadSystem),
      _roomName(std::move(roomName)),
      _randomSeed(DrawSeed()),
      _players{{HOST_ID, "127.0.0.1", ConnectionSettings::SERVER_PORT}},
      _server(transport.Listen(ConnectionSettings::SERVER_PORT, MAX_CONNECTIONS,
                               MakeTransportEvents())) {
    Log::Info("Server created.");
    _broadcaster.emplace(transport, *_server, threadSystem, _roomName);
    _broadcaster->Failed.Subscribe(&AnnouncementFailed, &Event<const NetworkError&>::Raise)
        .Detach();
}

void ServerConnection::SendRequest(Request request) {
    if (!_server) return;
    const std::string text = NetworkMessage::Encode(request);
    for (const Records* records : {&_spectators, &_players}) {
        for (const PlayerRecord& record : *records) {
            if (!record.IsHost()) _server->Send(record.Id, text);
        }
    }
    // Set after encoding, as the sender is not part of the frame. The host's copy skips IsAllowed,
    // which is how its own StartLoadingRequest gets through although a client's is dropped.
    request.SenderId = LocalId();
    Mailbox().Post([this, request = std::move(request)] { Deliver(request); });
}

void ServerConnection::Dispose() {
    // The broadcaster was built on the server, so it goes first.
    _broadcaster.reset();
    _server.reset();
}

void ServerConnection::StopBroadcasting() {
    _broadcaster.reset();
    if (!_session) _session.emplace(_players);
}

void ServerConnection::CheckPlayersPresence() {
    // Throws std::bad_optional_access if StopBroadcasting has not yet made a session.
    _session.value().SyncHumanPlayers(_players);
}

void ServerConnection::OnSystemPause(bool isPaused) {
    if (!_server) return;
    for (const Records* records : {&_players, &_spectators}) {
        for (const PlayerRecord& record : *records) {
            _server->SetTimeout(record.Id, isPaused ? NO_TIMEOUT : PLAYER_DISCONNECT_TIMEOUT);
        }
    }
}

void ServerConnection::OnConnected(const PlayerRecord& record) {
    Log::Info("Player {} connected.", record.Id);
    _newcomers.emplace(record.Id, record);
}

void ServerConnection::OnRequestArrived(const Request& request) {
    if (!IsAllowed(request)) return;
    const bool asksToEnter = request.AllowedSenders() == SentBy::Newcomers;
    if (asksToEnter && !TryAdmit(request.SenderId, request.Is<SpectateRequest>())) return;
    Deliver(request);
}

void ServerConnection::OnDisconnected(NetworkId id) {
    _newcomers.erase(id);
    Remove(_spectators, id);
    // A newcomer or a spectator leaves without a new player count or an event.
    if (!Remove(_players, id)) return;

    Log::Info("Player {} disconnected.", id);
    UpdateAnnouncement();
    SendPlayerCount();
    PostPlayerEvent(PlayerDisconnected, id);
}

bool ServerConnection::IsAllowed(const Request& request) {
    const NetworkId sender = request.SenderId;
    switch (request.AllowedSenders()) {
    case SentBy::Newcomers: return _newcomers.contains(sender);
    case SentBy::Players:
        return std::ranges::count(_players, sender, &PlayerRecord::Id) > 0 &&
               !HasLostItsSeat(sender);
    // Types marked Host, HostUnmarked or Nobody are refused whoever the remote sender is.
    // Spectators are not in _players, so they fail the Players case as well.
    default: return false;
    }
}

bool ServerConnection::HasLostItsSeat(NetworkId id) {
    if (!_session || _session->GetPlayerByNetworkId(id)) return false;
    // The insert succeeds only the first time, so a player that keeps sending causes one warning.
    if (_unseated.insert(id).second) {
        Log::Warning("Player {} has no seat any more - ignoring what it sends.", id);
    }
    return true;
}

bool ServerConnection::TryAdmit(NetworkId id, bool asSpectator) {
    // The id must be a newcomer's, which IsAllowed has checked, as an empty node has no record to
    // give. Taking the record out also makes a second hello fail that check.
    const PlayerRecord record = _newcomers.extract(id).mapped();
    if (!_server) return false;

    if (!asSpectator && std::ssize(_players) >= ClanSettings::Count) {
        Log::Warning("Excessive player {} sent hello - disconnecting that player.", id);
    } else if (_session) {
        Log::Info("Player {} came after the game had started - disconnecting that player.", id);
    } else {
        _server->SetTimeout(id, PLAYER_DISCONNECT_TIMEOUT);
        asSpectator ? AdmitSpectator(record) : AdmitPlayer(record);
        return true;
    }
    _server->Disconnect(id);
    return false;
}

void ServerConnection::AdmitPlayer(const PlayerRecord& record) {
    Log::Info("Player {} hello received!", record.Id);
    // Recorded before anything is sent, so that the new player gets the count and the config too.
    _players.push_back(record);
    UpdateAnnouncement();
    SendPlayerCount();
    SendConfig();
    PostPlayerEvent(PlayerConnected, record.Id);
}

void ServerConnection::AdmitSpectator(const PlayerRecord& record) {
    Log::Info("Player {} spectate request received!", record.Id);
    _spectators.push_back(record);
    SendConfig();
    SendPlayerCount();
}

/// Every connection counts, spectators and those yet to say hello too: a device that hears the
/// room decides by this number whether to join it or open its own. Only a player's coming or
/// going rebuilds it.
void ServerConnection::UpdateAnnouncement() {
    // Gone once loading starts or the connection is disposed of, so players who leave later change
    // no announcement.
    if (!_broadcaster) return;
    _broadcaster->UpdatePlayersCount(_players.size() + _spectators.size() + _newcomers.size());
}

void ServerConnection::SendPlayerCount() {
    SendRequest(PlayerCountMessage{static_cast<int>(_players.size())});
}

void ServerConnection::SendConfig() {
    SendRequest(ConfigMessage{_randomSeed, _roomName});
}

void ServerConnection::PostPlayerEvent(Event<NetworkId>& event, NetworkId id) {
    // Goes through the same mailbox as requests, posted after the count that belongs to it. The
    // event is captured by reference, so it must be a member and not a temporary.
    Mailbox().Post([this, &event, id] { Deliver(event, id); });
}

} // namespace Vornhal::Network
