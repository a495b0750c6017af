/*
 * Keeps a pair of strategies for each clan in a bot seat and gives them turns at a fixed pace. The
 * end of clan selection seats the first bots, and from then on session changes can add more while
 * the update loop drives the ticks. A removal in the votes storage drops the subscriptions, which
 * ends the turns.
 */
#include "Rules/Bots/BotsController.h"

namespace Vornhal::Bots {

BotsController::BotsController(
    const Network::IConnection& connection, const Network::GameSession& session,
    UpdateLoopManager& loop, const Votes::VotesStorage& votes,
    const Factory<BalancedAbilitiesStrategy, ClanType>& makeAbilitiesStrategy,
    const Factory<EducatedVotingStrategy, ClanType>& makeVotingStrategy)
    : _session(session),
      _loop(loop),
      _makeAbilitiesStrategy(makeAbilitiesStrategy),
      _makeVotingStrategy(makeVotingStrategy) {
    _subscriptions += connection.On<Network::ClanSelectionEndedMessage>([this] { Start(); });
    _subscriptions += votes.Removed.Subscribe([this] { _subscriptions.Clear(); });
}

void BotsController::Start() {
    FillBotSeats();
    _subscriptions += _session.SessionModified.Subscribe([this] { FillBotSeats(); });
    _subscriptions += _loop.Subscribe([this] { OnUpdate(); }, BOT_LOOP_PRIORITY, Pausable::No);
}

void BotsController::FillBotSeats() {
    for (const Network::SessionParticipant* seat : _session.BotPlayers()) {
        const ClanType clan = seat->Clan;
        // Every session change runs this loop again, so without this check a clan would get a
        // second pair of strategies and act twice.
        if (std::ranges::count(_players, clan, &BotPlayer::Clan) > 0) continue;
        _players.push_back({clan, {_makeAbilitiesStrategy(clan), _makeVotingStrategy(clan)}});
    }
}

void BotsController::OnUpdate() {
    if (_players.empty()) return;
    _secondsSinceTick += Time::Delta();
    if (_secondsSinceTick < BOTS_TICK_FREQUENCY) return;

    // Subtracting instead of zeroing keeps the remainder: 0.30 s plus a frame of 0.05 s gives one
    // tick and leaves 0.02 s. An update gives one tick at most, so a long frame is caught up over
    // the next ones.
    _secondsSinceTick -= BOTS_TICK_FREQUENCY;
    for (const BotPlayer& player : _players) {
        for (const auto& strategy : player.Strategies) strategy->Tick(BOTS_TICK_FREQUENCY);
    }
}

} // namespace Vornhal::Bots
