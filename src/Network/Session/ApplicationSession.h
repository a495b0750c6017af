#pragma once

#include <optional>

#include "Common/Score/GameScore.h"
#include "Common/Score/GameStatistics.h"

namespace Vornhal::Network {

/// Carries the last game's result from the game scene to the end scene.
struct ApplicationSession {
    Vornhal::GameScore GameScore;
    /// None before the first result.
    std::optional<Vornhal::GameStatistics> GameStatistics;

    void ReportGameResult(const Vornhal::GameScore& score, Vornhal::GameStatistics statistics) {
        GameScore = score;
        GameStatistics = std::move(statistics);
    }
};

} // namespace Vornhal::Network
