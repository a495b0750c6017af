/*
 * Keeps one connection at a time and turns what arrives on it into events for the application.
 * Host and Join dispose of the old connection and pass a new one to Adopt, which subscribes the
 * handlers; the update loop then drives pings and the silence check. On the host a full room or a
 * start request leads to StartLoadingMessage, on which a device holds its deliveries until
 * ReportGameSceneLoaded.
 */
#include "Network/Connection/ConnectionHolder.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Network/Protocol/ConnectionSettings.h"

namespace Vornhal::Network {

ConnectionHolder::ConnectionHolder(ConnectionFactory& connectionFactory,
                                   UpdateLoopManager& updateLoop)
    : _connectionFactory(connectionFactory), _updateLoop(updateLoop) {}

void ConnectionHolder::Host(const std::string& serverName) {
    DisposeConnection();
    const auto server = _connectionFactory.Create(serverName);
    Adopt(server);
    _connectionEvents += server->AnnouncementFailed.Subscribe(
        [this](const NetworkError& error) { AnnouncementFailed.Raise(error); });
    // A new server sends no player count until somebody is admitted, so the host's own 1 is raised
    // here.
    PlayerCountUpdated.Raise(1);
}

void ConnectionHolder::Join(const ConnectionParams& parameters) {
    DisposeConnection();
    Adopt(_connectionFactory.Create(parameters));
    _connectionEvents +=
        _connection->PlayerDisconnected.Subscribe([this] { LostConnection.Raise(); });
}

void ConnectionHolder::Adopt(std::shared_ptr<Connection> connection) {
    // Without this, a timestamp left by an earlier connection could make the new one count as
    // silent at once.
    Refresh();
    _connection = std::move(connection);
    _connectionEvents += _connection->TrafficHeard.Subscribe(this, &ConnectionHolder::Refresh);
    _connectionEvents +=
        _connection->RequestReceived.Subscribe(this, &ConnectionHolder::OnRequestReceived);
    if (!_update) _update = _updateLoop.Subscribe([this] { OnUpdate(); }, 0, Pausable::No);
}

void ConnectionHolder::SendStartRequest() {
    if (_connection) _connection->SendRequest(StartLoadingRequest());
}

void ConnectionHolder::ReportGameSceneLoaded() {
    if (!_connection) return;
    _connection->ResumeDeliveries();
    _connection->SendRequest(LoadingFinishedRequest());
}

void ConnectionHolder::DisposeConnection() {
    // The handlers go first, since a host still delivers what has arrived after Dispose. The
    // loading handler goes before the connection, to which it holds a reference.
    _connectionEvents.Clear();
    _loading.reset();
    if (const auto connection = std::exchange(_connection, nullptr)) connection->Dispose();
}

void ConnectionHolder::Refresh() {
    _lastMessageTimestamp = Time::Now();
}

std::optional<std::string> ConnectionHolder::LocalIp() const {
    return _connection ? std::optional(_connection->LocalIp()) : std::nullopt;
}

void ConnectionHolder::OnUpdate() {
    DecayConnection();
    Ping();
}

void ConnectionHolder::DecayConnection() {
    if (!_connection) return;
    if (Time::Now() - _lastMessageTimestamp <= ConnectionSettings::CONNECTION_DECAY_TIME) return;
    // Restarting the interval keeps the event from being raised in every frame: last heard at 100,
    // it comes just after 110 and again after 120.
    Refresh();
    ConnectionWentSilent.Raise();
}

void ConnectionHolder::Ping() {
    if (_pingTimer < ConnectionSettings::PING_THRESHOLD) {
        _pingTimer += Time::Delta();
        return;
    }
    _pingTimer = 0;
    if (_connection) _connection->SendRequest(PingRequest());
}

void ConnectionHolder::OnRequestReceived(const Request& request) {
    if (const auto* players = request.As<PlayerCountMessage>()) {
        PlayerCountUpdated.Raise(players->Count);
        if (players->Count >= ClanSettings::Count) TriggerLoading();
    } else if (const auto* config = request.As<ConfigMessage>()) {
        Random::Seed(config->Seed);
        RoomNameReceived.Raise(config->RoomName);
        Log::Info("Seed is set to {}", config->Seed);
    } else if (request.Is<StartLoadingRequest>()) {
        TriggerLoading();
    } else if (request.Is<StartLoadingMessage>()) {
        // Held before the event is raised, so that messages for the game scene wait until its
        // listeners exist.
        _connection->HoldDeliveries();
        QuorumAchieved.Raise();
    } else if (request.Is<LoadingFinishedMessage>()) {
        _loading.reset();
    }
}

void ConnectionHolder::TriggerLoading() {
    auto* server = dynamic_cast<ServerConnection*>(_connection.get());
    // The cast gives null on a client. An existing session means that loading has begun, so a full
    // room followed by a start request starts it once.
    if (!server || server->Session()) return;
    // This creates the session that the LoadingHandler reads, and the handler must listen before
    // any device is told to load.
    server->StopBroadcasting();
    _loading.emplace(*server);
    server->SendRequest(StartLoadingMessage());
}

} // namespace Vornhal::Network
