/*
 * Takes the host's game through two phases that share one set of subscriptions. The first waits
 * for a resource to run out or for the time to pass, and sends the clock's progress each new year.
 * The end of the game clears that set, takes the model down, sends the score and waits for the
 * other humans to leave or for the time limit. Losing the host's own connection cuts either phase
 * short.
 */
#include "Rules/Game/HostGameController.h"

namespace Vornhal::Game {

using namespace Network;

HostGameController::HostGameController(IConnection& connection, ConnectionHolder& holder,
                                       const GameSession& session, IslandTimeCounter& clock,
                                       UpdateLoopManager& loop, ModelBuilder& builder,
                                       const IslandResources::ResourcesStorage& resources,
                                       const GameStatistics& statistics,
                                       const ClientDisconnectHandler& ownDisconnect,
                                       HostDisconnectHandler& othersDisconnect)
    : _connection(connection),
      _holder(holder),
      _session(session),
      _clock(clock),
      _loop(loop),
      _builder(builder),
      _resources(resources),
      _statistics(statistics),
      _othersDisconnect(othersDisconnect),
      _disconnected(ownDisconnect.Disconnected.Subscribe([this] { Abandon(); })) {}

void HostGameController::StartGame() {
    // Comes first, because it files the resources entity that the next line takes from the
    // storage.
    _builder.Build();
    _phase += _resources.Value()->ResourcesDropToZero.Subscribe(
        this, &HostGameController::OnResourceRanOut);
    _phase += _clock.GameDurationPassed.Subscribe([this] { OnGameDurationPassed(); });
    _phase += _clock.NewYearStarted.Subscribe(
        [this] { _connection.SendRequest(GameTimeMessage{_clock.YearsProgress()}); });
    _clock.StartTime();
}

void HostGameController::OnResourceRanOut(ClanType clan) {
    if (!_isGodmode) EndGame(false, clan);
}

void HostGameController::OnGameDurationPassed() {
    const std::vector<ClanType> leaders = _resources.Value()->GetClansWithMostResources();
    // Clans that tie for the most resources are drawn from at random, so that the score names one.
    EndGame(true, leaders[Random::Range(0, static_cast<int>(leaders.size()))]);
}

void HostGameController::EndGame(bool isWin, ClanType clan) {
    GameScore score{isWin, clan};
    // Copied before the teardown, which disposes the resources entity.
    std::ranges::copy(_resources.Value()->Resources(), score.Resources.begin());

    _phase.Clear();
    _builder.TearDown();
    AwaitFarewells();
    _connection.SendRequest(EndGameMessage{score, _statistics});
}

void HostGameController::AwaitFarewells() {
    _othersDisconnect.OnGameEnded();
    for (const SessionParticipant* human : _session.HumanPlayers()) {
        _playersRemaining.insert(human->Player->Id);
    }
    // The host does not wait for itself, so a game against computer players alone terminates at
    // once.
    _playersRemaining.erase(_connection.LocalId());
    if (_playersRemaining.empty()) return Terminate();

    _phase += _othersDisconnect.PlayerLeft.Subscribe([this](NetworkId player) {
        _playersRemaining.erase(player);
        if (_playersRemaining.empty()) Terminate();
    });
    const auto countTime = [this] {
        _farewellSeconds += Time::Delta();
        if (_farewellSeconds >= MAX_FAREWELL_SECONDS) Terminate();
    };
    _phase += _loop.Subscribe(countTime, 0, Pausable::No);
}

void HostGameController::Terminate() {
    // Drops the farewells and the timer together, so that the other one cannot terminate a second
    // time.
    _phase.Clear();
    _connection.SendRequest(TerminateHostMessage());
}

void HostGameController::Abandon() {
    _disconnected.Dispose();
    _phase.Clear();
    // Does no more than log if the game has not started or has already ended.
    _builder.TearDown();
    _holder.DisposeConnection();
}

} // namespace Vornhal::Game
