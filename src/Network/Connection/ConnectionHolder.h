#pragma once

#include "Foundation/Loop/LoopManager.h"
#include "Network/Connection/ConnectionFactory.h"
#include "Network/Connection/LoadingHandler.h"

namespace Vornhal::Network {

/// Owns the application's one connection: opens and joins rooms, pings, watches for silence and
/// carries the connection from the lobby into the game.
class ConnectionHolder {
public:
    ConnectionHolder(ConnectionFactory& connectionFactory, UpdateLoopManager& updateLoop);
    ~ConnectionHolder() { DisposeConnection(); }

    /// These two throw `NetworkError`, and the holder then has no connection.
    void Host(const std::string& serverName);
    void Join(const ConnectionParams& parameters);

    /// Asks the host to start with the players present.
    void SendStartRequest();

    /// The game scene calls this once all of it listens. Whatever has reached the device since
    /// `QuorumAchieved` is delivered now, and the host is told that this device is ready.
    void ReportGameSceneLoaded();

    void DisposeConnection();

    /// Counts now as the last time that the host was heard.
    void Refresh();

    /// Null without a connection.
    IConnection* GetConnection() const { return _connection.get(); }
    std::optional<std::string> LocalIp() const;

    /// Every device should now load the game scene.
    Event<> QuorumAchieved;
    /// The number of players in the room, the host included.
    Event<int> PlayerCountUpdated;
    Event<const std::string&> RoomNameReceived;
    /// A joined device has lost its host.
    Event<> LostConnection;
    /// Raised again after every further `CONNECTION_DECAY_TIME`.
    Event<> ConnectionWentSilent;
    /// Others cannot find this device's room, as when there is no network. It can still play alone.
    Event<const NetworkError&> AnnouncementFailed;

private:
    void Adopt(std::shared_ptr<Connection> connection);
    void OnUpdate();
    void DecayConnection();
    void Ping();
    void OnRequestReceived(const Request& request);
    void TriggerLoading();

    ConnectionFactory& _connectionFactory;
    UpdateLoopManager& _updateLoop;
    std::shared_ptr<Connection> _connection;
    std::optional<LoadingHandler> _loading;
    float _pingTimer = 0;
    float _lastMessageTimestamp = 0;
    Subscriptions _connectionEvents;
    Subscription _update;
};

} // namespace Vornhal::Network
