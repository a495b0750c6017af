/*
 * Plays games on a party of simulated devices and checks that the devices agree and that a game
 * ends as it should. One helper plays from the choice of clans to the ending and compares the
 * devices on the way, for different numbers of humans, styles of play and seeds. Other tests let a
 * player quit, lose the connection or be kicked at different moments, or empty a clan's resource
 * to bring on the end at once.
 */
#include "Network/GameTime/IslandTimeCounter.h"
#include "Network/Replication/ModelMap.h"
#include "Rules/Cheats/CheatProviders.h"
#include "Rules/Game/DisconnectHandlers.h"
#include "Rules/Game/HostVillagersSpawner.h"
#include "Rules/Pause/ClientSystemPauseController.h"
#include "Rules/Resources/HostResourcesController.h"
#include "Support/Rules/Party.h"

namespace Vornhal::Rules {
namespace {

using namespace Network;
using namespace testing;
using enum ClanType;

/// Plays one game, comparing all devices with the host every few years, and says if it was won.
bool PlayInStep(int humans, PlayStyle style, std::uint32_t seed) {
    Party party({.Humans = humans, .Spectators = 1, .Style = style, .Seed = seed});
    party.ChooseClans();
    // Up to ten checks, each followed by at most 70 seconds of play. Reaching that limit is
    // normal, so the result is dropped, and PlayToTheEnd plays whatever is left.
    for (int check = 0; check < 10 && !party.Player(0).Ending; ++check) {
        party.ExpectAllInStep();
        static_cast<void>(party.StepUntil([&] { return party.Player(0).Ending.has_value(); }, 70));
    }
    const EndGameMessage ending = party.PlayToTheEnd();
    party.Settle();

    // The humans have the numbers 0 to humans - 1, so the last device in this loop is the
    // spectator, which must have seen the same game.
    for (int device = 1; device <= humans; ++device) {
        const AutoPlayer& player = party.Player(device);
        EXPECT_EQ(player.Ending.value().GameScore, ending.GameScore);
        EXPECT_EQ(player.Ending.value().GameStatistics, ending.GameStatistics);
        EXPECT_EQ(player.EventsSeen, party.Player(0).EventsSeen);
        EXPECT_EQ(player.VotingsSeen, party.Player(0).VotingsSeen);
        EXPECT_THAT(party.Device(device).Get<ModelMap>()->Map(), SizeIs(1)) << "the system pause";
    }

    // The score names one clan: the richest after a win, and after a loss one whose resource is at
    // 0.
    const GameScore& score = ending.GameScore;
    EXPECT_EQ(score.Resources[ToInt(score.Clan)],
              score.IsWin ? std::ranges::max(score.Resources) : 0);
    if (score.IsWin) {
        EXPECT_EQ(party.Player(0).VotingsSeen, 5);
        EXPECT_GE(party.Player(0).EventsSeen.size(), 8u);
        EXPECT_GE(ending.GameStatistics.HistorySamples(), 80);
    }
    return score.IsWin;
}

class WholeGame : public TestWithParam<int> {};

TEST_P(WholeGame, CanBeWonAndLostWithEveryDeviceInStep) {
    for (const bool wanted : {true, false}) {
        const PlayStyle style = wanted ? PlayStyle::Helpful : PlayStyle::Idle;
        const auto endsAsWanted = [&](int seed) {
            return PlayInStep(GetParam(), style, seed) == wanted;
        };
        // At least one of the seeds 1 to 9 must end as wanted, and the search stops at the first.
        // Games that end otherwise still matter, since a failed expectation inside them fails the
        // test.
        EXPECT_TRUE(std::ranges::any_of(std::views::iota(1, 10), endsAsWanted)) << wanted;
    }
}

// The upper bound is left out, so this runs with one to five humans.
INSTANTIATE_TEST_SUITE_P(Humans, WholeGame, Range(1, 6));

enum class Moment { ClanSelection, Voting, Results, Event };
enum class Exit { Quits, IsCutOff, IsKicked };

class Leaver : public TestWithParam<std::tuple<Moment, Exit>> {};

TEST_P(Leaver, DoesNotHoldUpTheGame) {
    const auto [moment, exit] = GetParam();
    Party party({.Humans = 3, .Style = PlayStyle::Idle});
    TestDevice& leaver = party.Device(2);
    AutoPlayer& player = party.Player(2);

    if (moment == Moment::ClanSelection) {
        party.Choose(2, Globos);
    } else {
        party.ChooseClans();
        party.RunUntil([&] {
            if (moment == Moment::Event) return party.CurrentEventOn(0) >= 0;
            return moment == Moment::Voting ? party.VotesOn(0).IsVotingActive()
                                            : party.Player(0).Results.has_value();
        });
    }
    // From now on the leaver answers nothing while the idle others do, so it alone holds up the
    // game.
    player.Style = PlayStyle::Manual;
    party.Settle();
    if (moment != Moment::ClanSelection) {
        ASSERT_TRUE(party.Host().Get<GamePause>()->IsPaused()) << "the game waits for the leaver";
    }

    if (exit == Exit::Quits) leaver.Leave();
    if (exit == Exit::IsCutOff) leaver.Line().SetCutOff(true);
    if (exit == Exit::IsKicked) {
        leaver.Get<Pause::ISystemPauseController>()->OnSystemPause(true);
        // The pause has to reach the host before another device asks for the paused players to be
        // kicked.
        party.Settle();
        party.Device(1).Send(KickPausedPlayersRequest());
    }
    party.RunUntil([&] { return party.Host().Get<GameSession>()->HumanPlayers().size() == 2; }, 10);
    // Comes only after the host is down to two humans. Any earlier, it would turn a cut line or a
    // kick into an ordinary departure and hide whether the host noticed by itself.
    leaver.Leave();
    party.Settle();

    if (moment == Moment::ClanSelection) {
        // Globos was the leaver's choice and must be free again for device 1.
        party.Choose(0, Admins);
        party.Choose(1, Globos);
    }
    party.StepSeconds(40);
    EXPECT_THAT(party.Host().Get<GameSession>()->BotPlayers(), SizeIs(3));
    party.ExpectAllInStep();
    const GameScore score = party.PlayToTheEnd().GameScore;
    EXPECT_EQ(party.Player(1).Ending.value().GameScore, score);
}

INSTANTIATE_TEST_SUITE_P(During, Leaver,
                         Combine(ValuesIn(EnumValues<Moment>()), ValuesIn(EnumValues<Exit>())),
                         [](const auto& test) {
                             return ToString(std::get<0>(test.param)) +
                                    ToString(std::get<1>(test.param));
                         });

// A clan holds 100 at most, so this empties it from any level.
void Drain(Party& party, ClanType clan) {
    party.Host().Get<IslandResources::HostResourcesController>()->ModifyResource(clan, -100);
}

TEST(Start, AnnouncesEachEntityBeforeAnythingRefersToIt) {
    Party party({.Humans = 2});
    Inbox<ModelAddMessage> added(party.Device(1));
    party.ChooseClans();

    std::vector<std::string> expected{"RootEntity"};
    // Each clan comes right before its five villagers, and the root before all clans. With the
    // five entities at the end that makes 1 + 5 * 6 + 5 = 36 messages.
    for (int clan = 0; clan < 5; ++clan) {
        expected.push_back("ClanEntity");
        expected.insert(expected.end(), 5, "VillagerEntity");
    }
    expected.insert(expected.end(),
                    {"IslandEventCollectionEntity", "VotesEntity", "ResourcesEntity",
                     "ResourceTrendsEntity", "ManualPauseEntity"});
    ASSERT_EQ(added.size(), expected.size());
    for (std::size_t i = 0; i < added.size(); ++i) EXPECT_EQ(added[i].Type, expected[i]);

    const auto root = party.Device(1).Get<Game::RootStorage>()->Value();
    // The list of clans has its own order: Novatars stands at 2 here, although 2 is the number of
    // Tellis.
    EXPECT_EQ(root->Clans[2]->GetClanType(), Novatars);
    EXPECT_TRUE(root->SystemPause.Value() && root->ManualPause.Value());
    EXPECT_EQ(party.Device(1).TakeWarnings(), 0);
}

TEST(End, ComesOnceUnlessInGodModeAndNothingActsAfterIt) {
    Party party({.Humans = 2, .Style = PlayStyle::Idle});
    party.Player(1).LeavesAtTheEnd = false;
    party.Host().Get<Cheats::IGodmodeCheatProvider>()->SetGodmode(true);
    party.ChooseClans();
    party.Host().Get<Game::HostVillagersSpawner>()->Activate(1);
    Inbox<EndGameMessage> endings(party.Host());

    Drain(party, Tellis);
    party.RunUntil([&] { return party.Host().Get<IslandTimeCounter>()->YearsProgress() > 1.9f; });
    EXPECT_THAT(endings, IsEmpty());
    // Five clans with five villagers each, and the one spawned above.
    EXPECT_THAT(party.Host().Get<Villagers::VillagersStorage>()->Entities(), SizeIs(26));

    party.Host().Get<Cheats::IGodmodeCheatProvider>()->SetGodmode(false);
    // Vertis is emptied first and is the clan that the score names. Admins, emptied after it, must
    // not bring a second ending.
    Drain(party, Vertis);
    Drain(party, Admins);
    party.Settle();
    ASSERT_THAT(endings, SizeIs(1));
    EXPECT_EQ(endings[0].GameScore.Clan, Vertis);

    // A voting and a new year fall due within the next seconds.
    int heard = 0;
    const Subscription listening = party.Host().GetConnection().RequestReceived.Subscribe(
        [&](const Request& request) { heard += !request.Is<PingRequest>(); });
    party.StepSeconds(9);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(party.Host().Holder()->GetConnection()) << "the guest has not left yet";

    party.StepSeconds(1);
    EXPECT_FALSE(party.Host().Holder()->GetConnection()) << "the host waits for ten seconds";
}

TEST(End, WaitsForTheSeatedHumansAndNobodyElse) {
    Party party({.Humans = 3});
    party.ChooseClans();
    party.Device(2).Get<Pause::ISystemPauseController>()->OnSystemPause(true);
    party.Settle();
    // A frozen device cannot react to the kick, so the host has to give up its seat without its
    // help.
    party.Device(2).IsFrozen = true;
    party.Host().Send(KickPausedPlayersRequest());
    party.Player(1).LeavesAtTheEnd = false;
    party.Settle();

    Drain(party, Globos);
    // The departure of a kicked device does not count: the host goes on waiting for device 1, and
    // closes within two seconds once that one leaves.
    party.Device(2).Leave();
    party.StepSeconds(2);
    EXPECT_TRUE(party.Host().Holder()->GetConnection());

    party.Device(1).Leave();
    party.StepSeconds(2);
    EXPECT_FALSE(party.Host().Holder()->GetConnection());
}

TEST(Disconnect, TellsAllWhoLeftAndTheGuestsWhenTheHostDid) {
    Party party({.Humans = 3});
    party.ChooseClans();
    std::vector<ClanType> replaced;
    int disconnects = 0;
    const auto& handler = *party.Device(1).Get<Game::ClientDisconnectHandler>();
    Subscriptions listening;
    listening +=
        handler.PlayerDisconnected.Subscribe([&](ClanType clan) { replaced.push_back(clan); });
    listening += handler.Disconnected.Subscribe([&] { ++disconnects; });

    party.Device(2).Leave();
    party.StepSeconds(2);
    EXPECT_THAT(replaced, ElementsAre(Tellis));
    EXPECT_EQ(disconnects, 0);

    // Now the host's side goes, which the guest hears as one disconnect of its own, unlike the
    // departure of another guest above.
    party.Host().Get<Game::ClientDisconnectHandler>()->Activate();
    party.StepSeconds(10);
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(party.Device(1).TakeErrors("Host disconnected."), 1);
    EXPECT_FALSE(party.Host().Get<Game::RootStorage>()->Value());
}

} // namespace
} // namespace Vornhal::Rules
