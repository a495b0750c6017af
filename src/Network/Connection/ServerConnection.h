#pragma once

#include <map>
#include <optional>
#include <set>

#include "Network/Connection/Connection.h"
#include "Network/Rooms/ServerBroadcaster.h"
#include "Network/Session/GameSession.h"

namespace Vornhal::Network {

/// The host's connection: it announces the room, admits players and spectators, and lets through
/// only what each of them may send.
class ServerConnection final : public Connection {
public:
    static constexpr int MAX_CONNECTIONS = 64;
    static constexpr Milliseconds PLAYER_DISCONNECT_TIMEOUT{6000};

    /// Throws `NetworkError` when the game port is taken.
    ServerConnection(Transport& transport, ThreadSystem& threadSystem, std::string roomName);

    void SendRequest(Request request) override;
    void Dispose() override;

    NetworkId LocalId() const override { return HOST_ID; }
    bool IsHost() const override { return true; }
    bool IsSpectator() const override { return false; }

    const std::string& RoomName() const { return _roomName; }

    /// Closes the lobby: the players present are seated, and nobody else is admitted.
    void StopBroadcasting();

    /// Null until `StopBroadcasting`.
    GameSession* Session() { return _session ? &*_session : nullptr; }

    /// Takes the humans whose device is gone out of the session.
    void CheckPlayersPresence();

    /// While the hosting device is suspended, nobody times out.
    void OnSystemPause(bool isPaused);

    /// The room cannot be announced, as when there is no network. It stays open.
    Event<const NetworkError&> AnnouncementFailed;

private:
    using Records = std::vector<PlayerRecord>;

    void OnConnected(const PlayerRecord& record) override;
    void OnRequestArrived(const Request& request) override;
    void OnDisconnected(NetworkId id) override;

    bool IsAllowed(const Request& request);
    /// A player still connected after its seat went to the computer, as a kicked one that stays.
    bool HasLostItsSeat(NetworkId id);
    bool TryAdmit(NetworkId id, bool asSpectator);
    void AdmitPlayer(const PlayerRecord& record);
    void AdmitSpectator(const PlayerRecord& record);
    void UpdateAnnouncement();
    void SendPlayerCount();
    void SendConfig();
    void PostPlayerEvent(Event<NetworkId>& event, NetworkId id);

    const std::string _roomName;
    const int _randomSeed;
    /// Connected, but yet to say what they want.
    std::map<NetworkId, PlayerRecord> _newcomers;
    /// The host first, then the players in the order of their hellos.
    Records _players;
    Records _spectators;
    std::optional<GameSession> _session;
    /// Those told once that what they send is dropped.
    std::set<NetworkId> _unseated;
    std::unique_ptr<TransportServer> _server;
    std::optional<ServerBroadcaster> _broadcaster;
};

} // namespace Vornhal::Network
