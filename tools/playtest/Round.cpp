/*
 * Plays one game at a table and reports on it. A frame lets the mishaps strike, gives each player
 * a chance to act, steps the table and then observes the host. Observing fills the report and also
 * notes when the island's clock last moved, by which a stall is recognised. The same round can be
 * played in stretches, since gathering and the console lines happen once. Finishing adds the logs
 * of the devices, even after a stall.
 */
#include "playtest/Round.h"

#include "Foundation/Pause/GamePause.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Network/Session/ApplicationSession.h"
#include "Rules/Events/IslandEventCollectionEntity.h"
#include "Rules/Votes/VotesEntity.h"

namespace Vornhal::Playtest {
namespace {

constexpr float LONGEST_STANDSTILL = 180;

} // namespace

Round::Round(Table& table, std::uint32_t seed) : _table(table) {
    if (table.GetOptions().HasFaults) _mishaps.emplace(table, seed);
    for (Device& device : table.Devices()) {
        // Each player gets a seed of its own, so that they do not all act alike: with seed 2 they
        // get 62, 63, 64 and so on.
        _players.emplace_back(device, table.GetOptions().PlayStyle, seed * 31 + _players.size());
    }
}

void Round::PlayUntil(const std::function<bool()>& condition) {
    if (!std::exchange(_hasGathered, true) && !_table.Host().IsIn(ApplicationSceneId::Game)) {
        _table.Gather();
    }
    // `Observe` runs after the step and before the condition is tested again, so the condition
    // sees an up-to-date report. The standstill is counted afresh on each call.
    for (_lastAdvance = _table.Now(); !condition(); Observe()) {
        if (_table.Now() - _lastAdvance > LONGEST_STANDSTILL) {
            throw Stalled(fmt::format("The game stopped advancing in year {:.2f}", _report.Years));
        }
        const auto& lines = _table.GetOptions().ConsoleLines;
        if (_report.Years > 0 && !lines.empty() && !std::exchange(_hasUsedConsole, true))
            _table.UseConsole(lines);
        if (_mishaps) _mishaps->Strike();
        for (Player& player : _players) player.Play(Table::FRAME);
        _table.Step();
    }
}

void Round::PlayToYear(float year) {
    PlayUntil([&] { return _report.Years >= year; });
}

Report Round::Finish() {
    try {
        PlayUntil([this] {
            return std::ranges::all_of(_table.Devices(), [](const Device& device) {
                return device.IsIn(ApplicationSceneId::MainMenu);
            });
        });
    } catch (const Stalled& stall) {
        _report.Errors.push_back(stall.what());
    }
    for (Device& device : _table.Devices()) {
        std::ranges::move(device.TakeLog(LogLevel::Error), std::back_inserter(_report.Errors));
        std::ranges::move(device.TakeLog(LogLevel::Warning), std::back_inserter(_report.Warnings));
    }
    return _report;
}

void Round::Observe() {
    Device& device = _table.Host();
    // Score stays empty if the host does not reach this scene, and the game is then reported as
    // aborted.
    if (device.IsIn(ApplicationSceneId::GameEnd)) {
        _report.Score = device.Find<Network::ApplicationSession>()->GameScore;
    }
    if (!device.IsIn(ApplicationSceneId::Game)) return;
    // On the simulated network the first device is the host, which has nobody to lose.
    const bool mayLoseItsHost = _table.GetOptions().UsesUdp && !_report.DisconnectNoticeAt;
    if (mayLoseItsHost && device.CanPress("Disconnect/MainMenu")) {
        _report.DisconnectNoticeAt = std::chrono::system_clock::now();
    }

    const float years = device.Find<Network::IslandTimeCounter>()->YearsProgress();
    if (std::exchange(_report.Years, years) != years) _lastAdvance = _table.Now();
    if (const auto votes = device.Find<Votes::VotesStorage>()->Value()) {
        const bool isVoting = votes->IsVotingActive();
        // Counts the change from no voting to voting, so a voting that lasts many frames adds one.
        if (std::exchange(_wasVoting, isVoting) != isVoting && isVoting) ++_report.Votings;
    }
    if (const auto events = device.Find<IslandEvents::IslandEventsStorage>()->Value()) {
        const int id = events->Current();
        if (id != events->NO_EVENT && !std::ranges::count(_report.Events, id))
            _report.Events.push_back(id);
    }
    const bool isPaused = device.Find<GamePause>()->IsPaused();
    // The devices are compared once as a pause begins, not on each paused frame. The comparison
    // also lets the messages under way arrive first.
    if (std::exchange(_wasPaused, isPaused) != isPaused && isPaused) CheckDevices();
}

void Round::CheckDevices() {
    std::ranges::move(_table.FindMismatches(), std::back_inserter(_report.Mismatches));
}

} // namespace Vornhal::Playtest
