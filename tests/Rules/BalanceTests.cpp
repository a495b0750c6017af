/*
 * Plays whole seeded games to their end and holds the share of wins and the earliest end to
 * limits. Play runs one series for a number of humans and a style, and the tests compare the
 * Series it hands back.
 */
#include "Network/GameTime/IslandTimeCounter.h"
#include "Support/Rules/Party.h"

namespace Vornhal::Rules {
namespace {

/// What came of a series of seeded games on the shipped data, without their stories, which
/// makes them easier than the real game.
struct Series {
    int WinPercent = 0;
    // Play only ever lowers this, so a series whose games all last longer reports 20.
    float EarliestEnd = 20;
    std::set<ClanType> Winners;
};

Series Play(int games, int humans, PlayStyle style) {
    Series series;
    int wins = 0;
    for (int seed = 1; seed <= games; ++seed) {
        Party party({.Humans = humans, .Style = style, .Seed = std::uint32_t(seed)});
        party.FrameSeconds = 0.25f;
        // Seed plus seat wraps at the clan count, so with five clans seed 4 gives human 0 clan 4
        // and human 1 clan 0.
        for (int i = 0; i < humans; ++i)
            party.Choose(i, ClanFromInt((seed + i) % ClanSettings::Count));

        const GameScore score = party.PlayToTheEnd().GameScore;
        wins += score.IsWin;
        if (score.IsWin) series.Winners.insert(score.Clan);
        const float years = party.Host().Get<Network::IslandTimeCounter>()->YearsProgress();
        series.EarliestEnd = std::min(series.EarliestEnd, years);
    }
    // Whole-number division rounds down: 10 wins in 30 games count as 33.
    series.WinPercent = 100 * wins / games;
    fmt::print("{} x {}: {}% won, earliest end in year {:.1f}\n", humans, ToString(style),
               series.WinPercent, series.EarliestEnd);
    return series;
}

TEST(Balance, HelpingAmongBotsPaysAndEveryClanCanWin) {
    const Series helpful = Play(100, 1, PlayStyle::Helpful);
    const Series idle = Play(100, 1, PlayStyle::Idle);
    EXPECT_GE(helpful.WinPercent, 55);
    EXPECT_LE(idle.WinPercent, helpful.WinPercent - 15);
    EXPECT_EQ(helpful.Winners.size(), 5u);
    EXPECT_GE(std::min(helpful.EarliestEnd, idle.EarliestEnd), 4);
}

TEST(Balance, FivePlayersCannotCoast) {
    const Series idle = Play(30, 5, PlayStyle::Idle);
    EXPECT_LT(idle.WinPercent, 35);
    EXPECT_GE(idle.EarliestEnd, 4);
}

} // namespace
} // namespace Vornhal::Rules
