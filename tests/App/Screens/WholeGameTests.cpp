/*
 * Plays whole games, from the splash to the main menu or up to a chosen year, and tests the
 * console and the voting pages on the way. A Round drives all devices of a TestTable and sums the
 * game up in a Report of errors, mismatches, votings and the final score. Some games are ended by
 * a console line for a known result, others run on the players' style alone. The console tests
 * type lines into the host's device and compare the replies, the voting and the clock.
 */
#include <filesystem>

#include <unistd.h>

#include "Engine/Ui/Panel.h"
#include "Engine/Ui/Ui.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Rules/Votes/VotesEntity.h"
#include "Rules/Votes/VotesRuntimeSettings.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

using testing::IsEmpty;

/// The leaders' faces that a device shows: "tellis" smiles, and "gloom/tellis" lies over that.
std::set<std::string> LeadersShown(Device& device) {
    return device.Do([] {
        std::set<std::string> faces;
        for (const Ui::Shown& shown : Use<Ui>().ShownBoxes()) {
            const Image* image = shown.Item->Owner().GetComponent<Image>();
            if (!image || !image->GetSprite()) continue;
            // The extension goes so that names can be compared without it: a picture whose path
            // ends in "/leaders/gloom/tellis" plus its extension becomes "gloom/tellis". Pictures
            // outside such a folder are passed over.
            const std::string file = std::filesystem::path(image->GetSprite().File())
                                         .replace_extension()
                                         .generic_string();
            if (const auto at = file.rfind("/leaders/"); at != std::string::npos)
                faces.insert(file.substr(at + std::string_view("/leaders/").size()));
        }
        return faces;
    });
}

// Its two parts come from different moments: the faces are read while the score card is open, and
// the report is complete only after the round has gone on to its end.
struct Ending {
    Report Played;
    /// On the host's score card beside the history.
    std::set<std::string> Leaders;
};

/// Every device goes from the splash through a voting and the history back to the main menu.
Ending PlayUntilEndedBy(const std::string& line) {
    Options options;
    options.Players = 5;
    options.Spectators = 1;
    // Five subjects are the most that one voting takes, so the history has a full voting to show.
    options.ConsoleLines = {"votes 2 4 7 13 14"};
    TestTable table(options);
    Round round(table, options.Seed);
    round.PlayToYear(0.1f);
    // Unless a vote has passed by now, the history at the end would have nothing in it.
    EXPECT_THAT(table.Host().Find<Votes::VotesStorage>()->Value()->ActiveVotes().Items(),
                testing::Not(IsEmpty()));

    // Ends the game from the console, after the voting has left its mark and well before the first
    // year is over.
    table.UseConsole({line});
    round.PlayUntil([&] { return table.Host().CanPress("History/ShowTable"); });
    // The faces have to be read here, because Finish leaves the score card behind.
    std::set<std::string> leaders = LeadersShown(table.Host());
    Report report = round.Finish();
    EXPECT_THAT(report.Errors, IsEmpty());
    EXPECT_THAT(report.Mismatches, IsEmpty());
    // The one voting is that of the console; a second would mean that the game had gone on after
    // the ending line.
    EXPECT_EQ(report.Votings, 1);
    return {std::move(report), std::move(leaders)};
}

TEST(WholeGame, FivePlayersAndASpectatorWin) {
    // The two endings are typed in different cases, "WIN Tellis" here and "lose globos" in the
    // next test, so they also show that the console ignores case.
    const Ending ending = PlayUntilEndedBy("WIN Tellis");
    // The score may be missing, and the checks below dereference it.
    ASSERT_TRUE(ending.Played.Score);
    EXPECT_TRUE(ending.Played.Score->IsWin);
    EXPECT_EQ(ending.Played.Score->Clan, ClanType::Tellis);
    EXPECT_THAT(ending.Leaders, testing::ElementsAre("tellis"));
}

TEST(WholeGame, FivePlayersAndASpectatorLose) {
    const Ending ending = PlayUntilEndedBy("lose globos");
    ASSERT_TRUE(ending.Played.Score);
    EXPECT_FALSE(ending.Played.Score->IsWin);
    EXPECT_EQ(ending.Played.Score->Clan, ClanType::Globos);
    // A std::set iterates in sorted order, and "globos" comes before "gloom/globos". ElementsAre
    // also rules out a face of any other clan.
    EXPECT_THAT(ending.Leaders, testing::ElementsAre("globos", "gloom/globos"));
}

/// Five players and a spectator, by pointer alone: helpful ones win, and idle ones lose.
TEST(WholeGame, FivePlayersAndASpectatorWinAndLoseOnTheirOwn) {
    constexpr std::pair<Style, bool> PARTIES[] = {{Style::Helpful, true}, {Style::Idle, false}};
    for (const auto& [style, isWin] : PARTIES) {
        // Nearly every such game ends so; a seed or two may go the other way.
        bool hasEndedSo = false;
        // Stops at the first seed that ends as expected. If seed 1 lets an idle party win, IsWin
        // is true, isWin is false, and seed 2 gets its turn; four misses in a row fail the test.
        for (std::uint32_t seed = 1; seed <= 4 && !hasEndedSo; ++seed) {
            TestTable table({.Players = 5,
                             .Spectators = 1,
                             .Seed = seed,
                             .PlayStyle = style,
                             .IsNewcomer = true});
            const Report report = Round(table, seed).Finish();
            // Whichever way a game ends, it must run without errors or mismatches, so these checks
            // hold for each seed that is played.
            EXPECT_THAT(report.Errors, IsEmpty()) << seed;
            EXPECT_THAT(report.Mismatches, IsEmpty()) << seed;
            EXPECT_GT(report.Votings, 0) << seed;
            ASSERT_TRUE(report.Score) << seed;
            hasEndedSo = report.Score->IsWin == isWin;
        }
        EXPECT_TRUE(hasEndedSo) << (isWin ? "No helpful party won." : "No idle party lost.");
    }
}

TEST(WholeGame, TheGlossaryAndTheTutorialMarkSurviveARestart) {
    Options options;
    options.IsNewcomer = true;
    options.DataFolder = fmt::format("{}vornhal-restart-{}", testing::TempDir(), getpid());
    std::filesystem::create_directories(options.DataFolder);
    {
        TestTable table(options);
        // The tutorial must be seen here, or its absence after the restart would prove nothing.
        table.StepUntil("the tutorial", [&] { return table.Host().CanPress("NextSlide"); });
        table.StartGame();
        // Opening a voting on subject 1 unlocks its glossary entry. Subject 2 is not voted on and
        // serves as the counterexample below.
        table.UseConsole({"votes 1"});
        table.StepSeconds(1);
    }
    {
        // The options still call the player a newcomer, so only what the data folder kept can hold
        // the tutorial back.
        TestTable table(options);
        table.Press(table.Host(), "OpenGlossary");
        table.StepSeconds(1);
        EXPECT_FALSE(table.Host().CanPress("NextSlide"));
        EXPECT_TRUE(table.Host().GetRuntime().GetPreferences().HasKey("unlock_vot1"));
        EXPECT_FALSE(table.Host().GetRuntime().GetPreferences().HasKey("unlock_vot2"));
    }
    std::filesystem::remove_all(options.DataFolder);
}

TEST(WholeGame, GoesOnWhenAClanHasNoPointsLeftToSpend) {
    // Gender equality passes three times: the second player's clan has less than no points.
    TestTable table(
        {.Players = 2, .Seed = 2, .PlayStyle = Style::Helpful, .ConsoleLines = {"votes 1 1 1"}});
    Round round(table, 2);
    round.PlayToYear(3); // Past the planned voting of year 2.
    // Read from the guest's device, so the number has also made its way there from the host.
    const auto* points = table.At(1).Find<Votes::VotesRuntimeSettings>();
    ASSERT_TRUE(points);
    EXPECT_EQ(points->GetClanTotalVotes(ClanType::Globos), -2);
}

TEST(VoteDetails, ADoubleTapOnNextTurnsOnePage) {
    TestTable table{Options()};
    table.StartGame();
    Device& host = table.Host();
    // Two subjects take two page turns before the votes can be submitted.
    table.UseConsole({"votes 1 2"});
    table.StepSeconds(1);

    table.Press(host, "NextSubject");
    table.StepSeconds(0.25f); // The last subject is fading in.
    // This press falls into the fade and must not count. If it did, the submit page would be open
    // a second later and the next check would fail.
    table.Press(host, "NextSubject");
    table.StepSeconds(1);
    EXPECT_FALSE(host.CanPress("SubmitVotes"));

    // The same press works once the page has settled, so the button was held back for a moment and
    // not for good.
    table.Press(host, "NextSubject");
    table.StepSeconds(1);
    EXPECT_TRUE(host.CanPress("SubmitVotes"));
}

TEST(Console, AnswersEachLineAndOpensNoVotingThatItCannotShow) {
    Options options;
    options.Players = 2;
    TestTable table(options);
    table.StartGame();
    Device& host = table.Host();
    EXPECT_FALSE(table.At(1).CanPress("OpenConsole"));
    table.Press(host, "OpenConsole");
    table.StepSeconds(0.1f);
    // Taken while the console is open; the clock must show the same value after all the lines and
    // move on once the console closes.
    const float years = host.Find<Network::IslandTimeCounter>()->YearsProgress();

    // The order matters, because the lines change the game for those after them. Setting 150 is
    // stored as 100, as the next line shows. Removing 9 Globos takes the 5 there are, which leaves
    // room for 380: 381 is refused as a whole, and so is a number near the limit of a 32-bit int.
    // One more villager then makes the count exactly 1.
    const std::pair<const char*, const char*> EXCHANGES[] = {
        {"win none", "Invalid clan type none"},
        {"lose 7", "Invalid clan type 7"},
        {"event 99", "There is no event with id 99"},
        {"votes 1 99", "There is no vote with id 99"},
        {"votes 1 2 3 4 5 6", "A voting has at most 5 subjects"},
        {"votes 1 x 7", "Failed to parse x as an integer"},
        {"<b>", "Command &lt;b&gt; is not registered"},
        {"resource tellis 150", "Tellis resource is set to 150"},
        {"resource tellis", "Tellis: 100"},
        {"villagers remove globos 9", "Removed 5 villagers to Globos"},
        {"villagers add globos 381", "The island has room for 380 more villagers"},
        {"villagers add globos 2000000000", "The island has room for 380 more villagers"},
        {"villagers add globos", "Added 1 villagers to Globos"},
        {"villagers count", "Globos: 1\n"},
        {"trh", "All tests are successful"},
    };
    for (const auto& [line, reply] : EXCHANGES) {
        // Nothing is clicked first, so the open console must take the typing by itself, and again
        // after each Enter.
        host.Feed({TextEvent{line}, KeyEvent{Key::Enter}});
        table.StepSeconds(0.1f);
        EXPECT_TRUE(host.Shows(reply)) << line;
    }
    // Three of the lines above ask for a voting with an unknown subject, six subjects or a word
    // for a number, and none of them may open one even in part.
    EXPECT_FALSE(host.Find<Votes::VotesStorage>()->Value()->IsVotingActive());
    EXPECT_EQ(host.Find<Network::IslandTimeCounter>()->YearsProgress(), years);

    table.Press(host, "CloseConsole");
    table.StepSeconds(0.1f);
    EXPECT_GT(host.Find<Network::IslandTimeCounter>()->YearsProgress(), years);
}

TEST(Console, TheClockTakesTheChosenSpeedWhenItCloses) {
    TestTable table{Options()};
    table.StartGame();
    Device& host = table.Host();
    // Opens the console, uses one control, types and closes again. The scale is read after
    // closing, when the choice has to be in force.
    const auto scaleAfter = [&](const char* control, const std::vector<InputEvent>& typing) {
        table.Press(host, "OpenConsole");
        table.StepSeconds(0.1f);
        table.Press(host, control);
        host.Feed(typing);
        table.Press(host, "CloseConsole");
        return host.Find<Network::IslandTimeCounter>()->TimeScale();
    };
    // Two Backspaces from the end clear a field of at most two characters; a longer one would keep
    // its first digits.
    const auto retype = [](const char* text) {
        return std::vector<InputEvent>{KeyEvent{Key::End}, KeyEvent{Key::Backspace},
                                       KeyEvent{Key::Backspace}, TextEvent{text}};
    };
    // The clock speeds up by the ratio of the configured year to the one typed: a configured year
    // of 60 would run 12 times as fast with 5 typed in.
    const float scale = host.Find<Network::IslandTimeSettings>()->YearTime / 5;
    EXPECT_EQ(scaleAfter("YearTime", retype("5")), scale);
    // A year of no length would mean a division by zero, so the entry must leave the earlier speed
    // in place.
    EXPECT_EQ(scaleAfter("YearTime", retype("0")), scale);
    EXPECT_EQ(scaleAfter("ToggleTime", {}), 0);
    // The second toggle has to bring back the chosen speed and not the default one.
    EXPECT_EQ(scaleAfter("ToggleTime", {}), scale);
}

} // namespace
} // namespace Vornhal::Playtest
