/*
 * Keeps the running totals of one game for each clan in a flat record and answers queries from it.
 * An add and its getter share the same index helpers, so the layout of the arrays is decided in
 * one place. Resource snapshots fill a buffer sized at construction, with HistorySamples as the
 * write position, while the other figures simply add up.
 */
#include "Common/Score/GameStatistics.h"

#include <stdexcept>

namespace Vornhal {
namespace {

// Throws for a clan that is not playable, so that no such value reaches the unchecked array
// accesses below.
int PositionOf(ClanType clan) {
    if (!IsPlayable(clan)) throw std::invalid_argument("Statistics are kept for the five clans");
    return ToInt(clan);
}

int VoteInFavorIndex(ClanType clan) {
    return 2 * PositionOf(clan);
}

int StrongVoteInFavorIndex(ClanType clan) {
    return VoteInFavorIndex(clan) + 1;
}

// With five clans, a move from position 1 to position 3 counts in cell 1 * 5 + 3 = 8, and the move
// back in cell 16.
int RelocationIndex(ClanType from, ClanType to) {
    return PositionOf(from) * ClanSettings::Count + PositionOf(to);
}

int ResourceHistoryIndex(int clanIndex, int sampleIndex) {
    return clanIndex + sampleIndex * ClanSettings::Count;
}

} // namespace

GameStatistics::GameStatistics(int gameTimeYears, const GameStatisticsSettings& settings) {
    // The extra one makes room for a snapshot at both ends of the game: 10 years at 4 a year hold
    // 41.
    const int samples = gameTimeYears * settings.ResourceSamplesPerYear + 1;
    _record.ResourceHistory.resize(samples * ClanSettings::Count);
}

GameStatistics::GameStatistics(Record record) : _record(std::move(record)) {
    // AddResourcesSnapshot writes at HistorySamples without a bounds check of its own, so a record
    // from outside must keep the count within the buffer.
    if (HistorySamples() < 0 || HistorySamples() > MaxHistorySamples()) {
        throw std::invalid_argument("The statistics count snapshots that they do not hold");
    }
}

void GameStatistics::AddResourcesSnapshot(std::span<const float> resources) {
    if (HistorySamples() >= MaxHistorySamples()) return;
    // A shorter span leaves the cells of the remaining clans as they were; values beyond the clan
    // count are ignored.
    for (int i = 0; i < std::min<int>(resources.size(), ClanSettings::Count); ++i) {
        _record.ResourceHistory[ResourceHistoryIndex(i, HistorySamples())] = resources[i];
    }
    ++_record.HistorySamples;
}

void GameStatistics::AddEventImpact(ClanType clan, int impact) {
    _record.EventImpacts[PositionOf(clan)] += impact;
}

void GameStatistics::AddVoteInFavor(ClanType clan) {
    ++_record.VotesInFavor[VoteInFavorIndex(clan)];
}

void GameStatistics::AddStrongVoteInFavor(ClanType clan) {
    ++_record.VotesInFavor[StrongVoteInFavorIndex(clan)];
}

void GameStatistics::AddProductivityForClan(ClanType clan, float productivity) {
    _record.ProductivityHistory[PositionOf(clan)] += productivity;
}

void GameStatistics::AddRelocationEvent(ClanType from, ClanType to) {
    ++_record.RelocateHistory[RelocationIndex(from, to)];
}

int GameStatistics::MaxHistorySamples() const {
    return static_cast<int>(_record.ResourceHistory.size()) / ClanSettings::Count;
}

int GameStatistics::GetEventImpact(ClanType clan) const {
    return _record.EventImpacts[PositionOf(clan)];
}

float GameStatistics::GetProductivity(ClanType clan) const {
    return _record.ProductivityHistory[PositionOf(clan)];
}

int GameStatistics::GetVotesInFavor(ClanType clan) const {
    return _record.VotesInFavor[VoteInFavorIndex(clan)];
}

int GameStatistics::GetStrongVotesInFavor(ClanType clan) const {
    return _record.VotesInFavor[StrongVoteInFavorIndex(clan)];
}

int GameStatistics::GetRelocationsNumber(ClanType from, ClanType to) const {
    return _record.RelocateHistory[RelocationIndex(from, to)];
}

float GameStatistics::GetResourceSnapshot(ClanType clan, int sampleIndex) const {
    // The check covers the whole buffer, not just the snapshots taken: a sample that has room but
    // is not yet recorded reads as zero in a new object.
    return _record.ResourceHistory.at(ResourceHistoryIndex(PositionOf(clan), sampleIndex));
}

} // namespace Vornhal
