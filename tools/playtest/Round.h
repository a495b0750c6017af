#pragma once

#include <chrono>

#include "Common/Score/GameScore.h"
#include "playtest/Mishaps.h"
#include "playtest/Player.h"

namespace Vornhal::Playtest {

/// How one game went, as the first device saw it.
struct Report {
    /// None for a game that was aborted.
    std::optional<GameScore> Score;
    float Years = 0;
    int Votings = 0;
    std::vector<int> Events;
    std::vector<std::string> Errors, Warnings, Mismatches;
    /// When the first device first told that it had lost its host.
    std::optional<std::chrono::system_clock::time_point> DisconnectNoticeAt;

    bool IsClean() const { return Errors.empty() && Mismatches.empty(); }
};

/// One game at a table, from the main menu back to the main menu, with a player at each device.
class Round {
public:
    Round(Table& table, std::uint32_t seed);

    /// Plays until the condition holds. Throws `Stalled` when the game stops advancing.
    void PlayUntil(const std::function<bool()>& condition);

    /// Until the island's clock has reached that year.
    void PlayToYear(float year);

    /// Plays the rest of the game. A stall is one of the report's errors.
    Report Finish();

private:
    void Observe();
    void CheckDevices();

    Table& _table;
    std::optional<Mishaps> _mishaps;
    std::vector<Player> _players;
    Report _report;
    bool _hasGathered = false;
    bool _hasUsedConsole = false;
    bool _wasVoting = false;
    bool _wasPaused = false;
    double _lastAdvance = 0;
};

} // namespace Vornhal::Playtest
