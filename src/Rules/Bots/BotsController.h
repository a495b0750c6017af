#pragma once

#include "Engine/Services/Container.h"
#include "Network/Session/GameSession.h"
#include "Rules/Bots/BalancedAbilitiesStrategy.h"
#include "Rules/Bots/EducatedVotingStrategy.h"

namespace Vornhal::Bots {

/// Plays every clan that no human holds, from the end of clan selection to the end of the game.
/// Computer players keep their turns through a pause, because a voting is one.
class BotsController {
public:
    static constexpr int BOT_LOOP_PRIORITY = 5;
    /// The seconds from one turn to the next.
    static constexpr float BOTS_TICK_FREQUENCY = 0.33f;

    BotsController(const Network::IConnection& connection, const Network::GameSession& session,
                   UpdateLoopManager& loop, const Votes::VotesStorage& votes,
                   const Factory<BalancedAbilitiesStrategy, ClanType>& makeAbilitiesStrategy,
                   const Factory<EducatedVotingStrategy, ClanType>& makeVotingStrategy);

private:
    struct BotPlayer {
        ClanType Clan;
        std::array<std::unique_ptr<IGameStrategy>, 2> Strategies;
    };

    void Start();
    void FillBotSeats();
    void OnUpdate();

    const Network::GameSession& _session;
    UpdateLoopManager& _loop;
    const Factory<BalancedAbilitiesStrategy, ClanType>& _makeAbilitiesStrategy;
    const Factory<EducatedVotingStrategy, ClanType>& _makeVotingStrategy;
    std::vector<BotPlayer> _players;
    float _secondsSinceTick = 0;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Bots
