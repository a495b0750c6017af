/*
 * Plays two whole games in the wild style, from seeds 1 and 2, on one shared table with network
 * faults switched on, and expects both reports to be empty.
 */
#include "playtest/Round.h"

#include <gmock/gmock.h>

namespace Vornhal::Playtest {
namespace {

TEST(WildPlay, TwoGamesOnAFaultyNetworkEndWithNoErrorOrMismatch) {
    Table table({.Players = 2, .Spectators = 1, .PlayStyle = Style::Wild, .HasFaults = true});
    for (const std::uint32_t seed : {1, 2}) {
        const Report report = Round(table, seed).Finish();
        EXPECT_THAT(report.Errors, testing::IsEmpty());
        EXPECT_THAT(report.Mismatches, testing::IsEmpty());
    }
}

} // namespace
} // namespace Vornhal::Playtest
