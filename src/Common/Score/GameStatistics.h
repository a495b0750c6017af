#pragma once

#include <span>
#include <vector>

#include "Common/Clans/ClanSettings.h"
#include "Common/Score/GameStatisticsSettings.h"

namespace Vornhal {

/// What the host gathers during a game for the history screen.
class GameStatistics {
public:
    /// The figures as they travel.
    struct Record {
        int HistorySamples = 0;
        PerClan<int> EventImpacts{};
        PerClan<float> ProductivityHistory{};
        /// For each clan its votes in favour, then its strong ones.
        std::array<int, 2 * ClanSettings::Count> VotesInFavor{};
        /// A row for each clan that villagers left, a column for each that they joined.
        std::array<int, ClanSettings::Count * ClanSettings::Count> RelocateHistory{};
        /// One snapshot of all clans after another.
        std::vector<float> ResourceHistory;

        bool operator==(const Record&) const = default;
    };

    GameStatistics() = default;
    GameStatistics(int gameTimeYears, const GameStatisticsSettings& settings);

    /// Throws if the record counts more snapshots than it holds.
    explicit GameStatistics(Record record);

    /// Snapshots beyond `MaxHistorySamples` are dropped.
    void AddResourcesSnapshot(std::span<const float> resources);
    void AddEventImpact(ClanType clan, int impact);
    void AddVoteInFavor(ClanType clan);
    void AddStrongVoteInFavor(ClanType clan);
    void AddProductivityForClan(ClanType clan, float productivity);
    void AddRelocationEvent(ClanType from, ClanType to);

    int HistorySamples() const { return _record.HistorySamples; }
    int MaxHistorySamples() const;
    int GetEventImpact(ClanType clan) const;
    float GetProductivity(ClanType clan) const;
    int GetVotesInFavor(ClanType clan) const;
    int GetStrongVotesInFavor(ClanType clan) const;
    int GetRelocationsNumber(ClanType from, ClanType to) const;
    float GetResourceSnapshot(ClanType clan, int sampleIndex) const;

    const Record& GetRecord() const { return _record; }

    bool operator==(const GameStatistics&) const = default;

private:
    Record _record;
};

} // namespace Vornhal
