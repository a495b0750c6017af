#pragma once

#include <set>

#include "Network/Connection/ConnectionHolder.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Rules/Cheats/CheatProviders.h"
#include "Rules/Game/DisconnectHandlers.h"
#include "Rules/Game/ModelBuilder.h"

namespace Vornhal::Game {

/// Starts the game, keeps the devices' clocks together, and ends it: lost when a resource runs out,
/// won when the time does. It then sees the other players off before the host itself may go.
class HostGameController final : public Cheats::IGodmodeCheatProvider {
public:
    static constexpr float MAX_FAREWELL_SECONDS = 10;

    HostGameController(Network::IConnection& connection, Network::ConnectionHolder& holder,
                       const Network::GameSession& session, Network::IslandTimeCounter& clock,
                       UpdateLoopManager& loop, ModelBuilder& builder,
                       const IslandResources::ResourcesStorage& resources,
                       const GameStatistics& statistics,
                       const ClientDisconnectHandler& ownDisconnect,
                       HostDisconnectHandler& othersDisconnect);

    void StartGame();
    void SetGodmode(bool isActive) override { _isGodmode = isActive; }

private:
    void OnResourceRanOut(ClanType clan);
    void OnGameDurationPassed();
    void EndGame(bool isWin, ClanType clan);
    void AwaitFarewells();
    void Terminate();
    void Abandon();

    Network::IConnection& _connection;
    Network::ConnectionHolder& _holder;
    const Network::GameSession& _session;
    Network::IslandTimeCounter& _clock;
    UpdateLoopManager& _loop;
    ModelBuilder& _builder;
    const IslandResources::ResourcesStorage& _resources;
    const GameStatistics& _statistics;
    HostDisconnectHandler& _othersDisconnect;
    bool _isGodmode = false;
    std::set<NetworkId> _playersRemaining;
    float _farewellSeconds = 0;
    Subscription _disconnected;
    /// What the present phase listens to: the game, then the farewells.
    Subscriptions _phase;
};

} // namespace Vornhal::Game
