#pragma once

#include "Network/Connection/IConnection.h"
#include "Network/Session/GameSession.h"

namespace Vornhal::Game {

/// On every device: tells the game that its connection is over, or that another player has left.
class ClientDisconnectHandler {
public:
    explicit ClientDisconnectHandler(Network::IConnection& connection);

    /// Whether the loss of the host is reported. It is from the start, and never on the host.
    void SetListen(bool listen);

    /// Closes the connection and raises `Disconnected`.
    void Activate();

    Event<> Disconnected;

    /// The clan of a player who dropped out; `None` if it had not chosen one.
    Event<ClanType> PlayerDisconnected;

private:
    Network::IConnection& _connection;
    Subscription _hostLost;
    Subscription _playerDropped;
};

/// Announces a human who drops out, and hands the clan to a computer player.
class HostDisconnectHandler {
public:
    HostDisconnectHandler(Network::IConnection& connection, Network::GameSession& session);

    /// From now on nobody is replaced, and `PlayerLeft` is raised instead.
    void OnGameEnded() { _hasGameEnded = true; }

    Event<NetworkId> PlayerLeft;

private:
    void OnPlayerDisconnected(NetworkId player);

    Network::IConnection& _connection;
    Network::GameSession& _session;
    bool _hasGameEnded = false;
    Subscription _drops;
};

} // namespace Vornhal::Game
