/*
 * Fills the statistics of a game by hand and reads them back, to check the limit on snapshots and
 * that figures of different clans or kinds do not mix.
 */
#include <gtest/gtest.h>

#include "Common/Score/GameStatistics.h"

namespace Vornhal {
namespace {

using enum ClanType;

TEST(GameStatistics, KeepsOneSnapshotMoreThanTheYearsHoldAndNoOthers) {
    GameStatistics statistics(20, {.ResourceSamplesPerYear = 4});
    for (int i = 0; i < 90; ++i)
        statistics.AddResourcesSnapshot(PerClan<float>{0, 0, 1.f * i, 0, 7});

    // 20 years of 4 samples make 80, and one more makes 81. The last 9 of the 90 are dropped, so
    // index 80 still holds the value 80.
    EXPECT_EQ(statistics.HistorySamples(), 81);
    EXPECT_EQ(statistics.GetResourceSnapshot(Tellis, 80), 80);
    EXPECT_EQ(statistics.GetResourceSnapshot(Novatars, 3), 7);
}

TEST(GameStatistics, AddsUpEachClansFiguresApart) {
    GameStatistics statistics(1, {});
    for (int i = 0; i < 2; ++i) {
        statistics.AddRelocationEvent(Admins, Globos);
        statistics.AddVoteInFavor(Vertis);
        statistics.AddEventImpact(Tellis, -4);
        statistics.AddProductivityForClan(Globos, 0.25f);
    }
    statistics.AddStrongVoteInFavor(Vertis);

    EXPECT_EQ(statistics.GetRelocationsNumber(Admins, Globos), 2);
    // A move counts in its own direction only.
    EXPECT_EQ(statistics.GetRelocationsNumber(Globos, Admins), 0);
    // The strong vote is counted apart and does not raise this to 3.
    EXPECT_EQ(statistics.GetVotesInFavor(Vertis), 2);
    EXPECT_EQ(statistics.GetStrongVotesInFavor(Vertis), 1);
    EXPECT_EQ(statistics.GetEventImpact(Tellis), -8);
    EXPECT_EQ(statistics.GetProductivity(Globos), 0.5f);
    EXPECT_THROW(statistics.AddVoteInFavor(None), std::invalid_argument);
}

} // namespace
} // namespace Vornhal
