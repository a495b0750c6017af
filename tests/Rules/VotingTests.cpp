/*
 * Checks the counting of votes by itself, and then votings and island events in games between
 * simulated devices. In a game the host opens a voting, the devices submit points, the host sends
 * out the results and the devices confirm them. Most tests of the fixture pass or open subjects
 * through its helpers and then look at the effects on villagers, resources or later events.
 * Requests sent straight from a device go round the client's command, which shows what the host
 * itself refuses.
 */
#include "Rules/Events/HostIslandEventsController.h"
#include "Rules/Game/ModelFactory.h"
#include "Rules/Votes/HostVotesController.h"
#include "Rules/Votes/VoteModifierController.h"
#include "Support/Rules/Party.h"

namespace Vornhal::Rules {
namespace {

using namespace Network;
using namespace Votes;
using namespace testing;
using BitConverterExtended::GetBytes;
using enum ClanType;

// The first subject gets 10 - 5 + 3 = 8 and passes; the second gets 5 - 5 + 0 = 0 and fails, as
// the sum must be above zero. A failed subject counts with its reactions negated, so the first
// outcome is 2 - 1 = 1 and the second -3 - 1 = -4.
TEST(Ballot, PassesWhatSumsAboveZeroAndSumsTheReactions) {
    const VoteSubject first{7, "", {2, -3, 0, 1, -1}}, second{8, "", {1, 1, 1, 0, 0}};
    Ballot ballot({&first, &second});
    EXPECT_TRUE(ballot.Submit(Admins, std::vector{10, 5}));
    EXPECT_TRUE(ballot.Submit(Tellis, std::vector{-5, -5}));
    // A clan's first accepted submission stands, so the results keep -5 and -5. One with the wrong
    // number of entries is refused without using up the clan's turn, which lets Vertis try again.
    EXPECT_FALSE(ballot.Submit(Tellis, std::vector{-50, 50}));
    EXPECT_FALSE(ballot.Submit(Vertis, std::vector{3}));
    EXPECT_TRUE(ballot.Submit(Vertis, std::vector{3, 0}));

    const Tally tally = ballot.Count();
    EXPECT_THAT(tally.Results, ElementsAre(VotingResultData{{10, 0, -5, 3, 0}, {2, -3, 0, 1, -1}},
                                           VotingResultData{{5, 0, -5, 0, 0}, {-1, -1, -1, 0, 0}}));
    EXPECT_THAT(tally.Outcomes, ElementsAre(1, -4, -1, 1, -1));
    EXPECT_EQ(GetBytes(tally.Passed), GetBytes(1, 16, 7, 2, 0, 3));
}

TEST(Ballot, EachVillagerSpendsAHundredPointsAsASixthVoice) {
    TestRuntime device;
    const VoteSubject subject{1};
    Ballot ballot({&subject, &subject, &subject});
    ballot.AddVillagerVotes(1);

    int spent = 0;
    std::size_t inFavor = 0;
    const Tally tally = ballot.Count();
    // Points against count as spent too, hence the absolute values. Nobody else votes here, so a
    // subject passes exactly when the villagers' figure at index 5 is positive.
    for (const VotingResultData& result : tally.Results) {
        spent += std::abs(result.VotesPerClan.at(5));
        inFavor += result.VotesPerClan[5] > 0;
    }
    EXPECT_EQ(spent, 100);
    EXPECT_THAT(tally.Passed, AllOf(SizeIs(inFavor), Each(VotingHistoryEntry{1, {5}})));
}

TEST(EventPlanning, AsksForEightNumbersAlsoWhenFewerYearsAreFree) {
    // A game of four years has only years 1 and 3 free, the voting taking year 2.
    Party party({.SheetEdits = {{"Game Duration,20", "Game Duration,4"}}});
    constexpr std::uint32_t SEED = 7;
    Subscription lastClan;
    const Subscription root =
        party.Host().Get<Game::RootStorage>()->Added.Subscribe([&](const auto& entity) {
            // Seeding when the last clan is added makes the draws after it predictable. The inner
            // subscription is stored outside the callback so that it outlives it.
            lastClan = entity->Clans.Added.Subscribe([](const auto&, int index) {
                if (index == ClanSettings::Count - 1) Random::Seed(SEED);
            });
        });
    float afterPlanning = 0;
    const Subscription planned =
        party.Host().Get<IslandEvents::IslandEventsStorage>()->Added.Subscribe(
            [&](const auto&) { afterPlanning = Random::Value(); });
    party.ChooseClans();

    RandomSource expected(SEED);
    // Two free years take one draw each and eight more follow, so the value drawn after the
    // planning must be the eleventh of a fresh source with the same seed.
    for (int draw = 0; draw < 2 + 8; ++draw) expected.Value();
    EXPECT_EQ(afterPlanning, expected.Value()) << "a roll for each year, and eight numbers";
}

/// Five humans, so that no computer player has a say.
struct Voting : Test, Party {
    Voting() : Party({.Humans = 5}) { ChooseClans(); }

    void Open(const std::vector<int>& subjects) {
        Host().Get<HostVotesController>()->StartVotesCheat(subjects);
        Settle();
    }

    bool Submit(int device, const std::vector<int>& points) {
        return Device(device).Get<ClientVotesController>()->SubmitVoteCommand().Execute(points);
    }

    // Idle players answer by themselves. A voting asks for two answers in turn, the points and the
    // confirmation of the results. The return to manual play leaves later votings waiting for the
    // test.
    void LetTheOthersAnswer() {
        SetStyle(PlayStyle::Idle);
        Settle();
        Settle();
        SetStyle(PlayStyle::Manual);
    }

    void Pass(const std::vector<int>& subjects) {
        Open(subjects);
        Submit(0, std::vector<int>(subjects.size(), 1));
        LetTheOthersAnswer();
    }
};

TEST_F(Voting, CountsOnlyHonestSubmissionsAndConfirmationsInTheirTurn) {
    Inbox<VotingResultsMessage> results(Device(4));
    // No voting is open yet, so these points must not turn up in the one opened next.
    Device(1).Send(SubmitVoteRequest{Globos, {9, 9}});
    Settle();
    Open({2, 4});
    std::vector<ClanType> awaited;
    const Subscription listening = Device(3).Get<ClientVotesController>()->QuorumChanged.Subscribe(
        [&](const std::vector<ClanType>& clans) { awaited = clans; });

    constexpr int LOWEST = std::numeric_limits<int>::min();
    // Each of these breaks a rule: another clan's name, no clan, 60 + 41 = 101 points where 100
    // are allowed, the lowest integers, whose absolute values do not fit an int, and three entries
    // for two subjects.
    for (const SubmitVoteRequest& dishonest : {SubmitVoteRequest{Tellis, {1, 1}},
                                               {None, {1, 1}},
                                               {Globos, {60, -41}},
                                               {Globos, {LOWEST, LOWEST}},
                                               {Globos, {1, 1, 1}}}) {
        Device(1).Send(dishonest);
    }
    Host().Send(SubmitVoteRequest{Vertis, {1, 1}});
    EXPECT_TRUE(Submit(1, {60, -40}));
    EXPECT_FALSE(Submit(1, {1, 1}));
    // Sent past the command, so the host itself has to keep the first submission of 60 and -40.
    Device(1).Send(SubmitVoteRequest{Globos, {-1, 1}});
    // Confirmations sent before the results must not be saved up, or the voting would close as
    // soon as the results appear.
    for (TestDevice& device : Devices()) {
        device.Send(FinishVotingRequest());
        device.Send(ContinueIslandEventRequest());
    }
    Settle();
    EXPECT_THAT(awaited, ElementsAre(Admins, Tellis, Vertis, Novatars));

    for (const int device : {0, 2, 3, 4}) Submit(device, {0, 0});
    Settle();
    Device(1).Send(SubmitVoteRequest{Globos, {1, 1}});
    for (TestDevice& device : Devices()) device.Send(ContinueIslandEventRequest());
    Settle();
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_THAT(results[0].Results[0].VotesPerClan, ElementsAre(0, 60, 0, 0, 0));
    EXPECT_THAT(results[0].Results[1].VotesPerClan, ElementsAre(0, -40, 0, 0, 0));
    EXPECT_TRUE(VotesOn(2).IsVotingActive());

    LetTheOthersAnswer();
    EXPECT_FALSE(VotesOn(2).IsVotingActive());
    EXPECT_THAT(VotesOn(2).VotingHistory().Items(), ElementsAre(VotingHistoryEntry{2, {1}}));
}

TEST_F(Voting, WeighsOnTheVillagersForItsTimeNotCountingPauses) {
    Host().Get<IslandTimeCounter>()->SetTimeScale(4);
    Pass({2});
    Host().Get<IslandTimeCounter>()->SetTimeScale(0);
    const VoteSubject& army = Host().Get<VoteSubjectContainer>()->GetVoteSubject(2);
    const auto influence = [&] { return VillagersOf(Tellis, 3)[4]->VoteInfluence(); };
    EXPECT_EQ(influence(), army.ClanAttitudes[ToInt(Tellis)]);
    EXPECT_EQ(Host().Get<GameStatistics>()->GetStrongVotesInFavor(Tellis), 1);
    EXPECT_EQ(Host().Get<GameStatistics>()->GetVotesInFavor(Tellis), 0);

    Host().Get<GamePause>()->Pause();
    StepSeconds(60);
    Host().Get<GamePause>()->Unpause();
    // The scale of 4 at the time of the vote sets how long the influence lasts: the scale of 0 set
    // since does not stretch it, nor do the sixty paused seconds use it up. The checks fall two
    // seconds before the end and one second after.
    StepSeconds(Host().Get<VotesSettings>()->InfluenceTime() * 30 / 4 - 2);
    EXPECT_NE(influence(), 0);
    StepSeconds(3);
    EXPECT_EQ(influence(), 0);
}

TEST_F(Voting, WaitsItsTurnBehindAnotherVotingOrAnEvent) {
    Open({2});
    Open({4});
    Host().Get<IslandEvents::HostIslandEventsController>()->StartIslandEvent();
    Open({5});
    EXPECT_THAT(VotesOn(1).CurrentVotes().Items(), ElementsAre(2));
    EXPECT_EQ(CurrentEventOn(1), -1);

    SetStyle(PlayStyle::Idle);
    StepSeconds(6);
    EXPECT_EQ(Player(1).VotingsSeen, 3);
    EXPECT_THAT(Player(1).EventsSeen, SizeIs(1));
    // The subjects of the last voting stay listed after it ends, so a filled list does not mean
    // that a voting is active.
    EXPECT_THAT(VotesOn(1).CurrentVotes().Items(), ElementsAre(5));
    EXPECT_FALSE(VotesOn(1).IsVotingActive());
}

TEST_F(Voting, OpensNothingOnAnUnknownSubjectAndMakesDoWithThoseLeft) {
    // One unknown subject fails the whole call, and the valid subject 2 is not opened either.
    EXPECT_THAT(([&] { Open({2, 99}); }), FailsWith("99"));
    EXPECT_TRUE(VotesOn(0).CurrentVotes().IsEmpty());

    const int all = int(Host().Get<VoteSubjectContainer>()->GetAllVoteSubjects().size());
    std::set<int> drawn;
    // The first voting leaves two subjects, the second asks for five and gets those two, and the
    // third finds none and does not open. Together they cover every subject, so none was drawn
    // twice.
    for (const int count : {all - 2, 5, 1}) {
        Host().Get<HostVotesController>()->StartVotes(count);
        LetTheOthersAnswer();
        drawn.insert(VotesOn(1).CurrentVotes().begin(), VotesOn(1).CurrentVotes().end());
    }
    EXPECT_THAT(drawn, SizeIs(all));
    EXPECT_EQ(VotesOn(1).CurrentVotes().Count(), 2);
    EXPECT_EQ(Player(1).VotingsSeen, 2);
}

TEST_F(Voting, SpecialSubjectsChangeTheGameOnEveryDevice) {
    int islandChanges = 0;
    const auto& modifiers = *Device(2).Get<VoteModifierController>();
    const Subscription wall = modifiers.BorderWallPassed.Subscribe([&] { islandChanges += 1; });
    const Subscription animals =
        modifiers.HumanRightsForAnimalsPassed.Subscribe([&] { islandChanges += 10; });
    Pass({1, 3, 13, 14, 15});
    EXPECT_EQ(islandChanges, 11);
    EXPECT_EQ(Device(2).Get<VotesRuntimeSettings>()->GetClanTotalVotes(Tellis), 66);
    EXPECT_EQ(Device(2).Get<VotesRuntimeSettings>()->GetClanTotalVotes(Vertis), 100);

    Inbox<VotingResultsMessage> results(Device(1));
    Host().Get<HostVotesController>()->StartVotes(1);
    // One point above the 66 that Tellis now has. The number of entries is right, so it is the
    // points that get it refused.
    Device(2).Send(SubmitVoteRequest{Tellis, {67, 0, 0}});
    LetTheOthersAnswer();
    ASSERT_THAT(results.at(0).Results, SizeIs(3));
    EXPECT_THAT(results[0].Results[0].VotesPerClan, ElementsAre(0, 0, 0, 0, 0, Ne(0)));
}

TEST_F(Voting, ChangesOrCancelsLaterEvents) {
    Pass({3, 4, 5, 12});
    Host().Get<IslandTimeCounter>()->SetTimeScale(0);
    const auto strike = [&](int eventId) {
        Host().Get<IslandEvents::HostIslandEventsController>()->SetNextEventCheat(eventId);
        Host().Get<IslandEvents::HostIslandEventsController>()->StartIslandEvent();
        LetTheOthersAnswer();
    };

    const float before = Resource(Admins);
    strike(2);
    EXPECT_THAT(Player(4).EventsSeen, ElementsAre(2));
    EXPECT_EQ(Resource(Admins), before) << "the wall outranks the open doors, which passed later";

    strike(99);
    EXPECT_EQ(Host().TakeErrors("Event 99 does not exist"), 1);

    const EventModifier* income =
        Device(4).Get<ClientVotesController>()->GetEventModifierFromVotes(4);
    ASSERT_TRUE(income && income->VoteId == 12);
    const int loss =
        Host().Get<IslandEvents::IslandEventCollection>()->Find(4)->ResourcesModification[0];
    // Brings Admins to 95, so that a gain above 5 is cut off at 100 before the loss applies. The
    // statistics still count the whole gain.
    Host().Get<IslandResources::HostResourcesController>()->ModifyResource(Admins, 95 - before);
    strike(4);
    EXPECT_EQ(Resource(Admins), 100 + loss) << "the vote's gain comes first, and stops at 100";
    EXPECT_EQ(Host().Get<GameStatistics>()->GetEventImpact(Admins),
              income->ResourcesImpacts[0] + loss);
}

TEST_F(Voting, AnEventShowsWhoIsAwaitedOnlyAfterOnesOwnContinue) {
    using IslandEvents::IslandEventsController;
    IslandEventsController::AwaitedClans awaited;
    const Subscription listening = Device(2).Get<IslandEventsController>()->QuorumChanged.Subscribe(
        [&](const auto& clans) { awaited = clans; });
    const auto press = [&](int device) {
        const bool wasSent =
            Device(device).Get<IslandEventsController>()->ContinueIslandEventCommand().Execute();
        Settle();
        return wasSent;
    };

    Host().Get<IslandEvents::HostIslandEventsController>()->StartIslandEvent();
    // These confirm a voting, not an event, and so must leave every clan awaited.
    for (TestDevice& device : Devices()) device.Send(FinishVotingRequest());
    press(0);
    press(3);
    EXPECT_FALSE(awaited);
    EXPECT_TRUE(press(2));
    EXPECT_FALSE(press(2));
    EXPECT_THAT(awaited, Optional(ElementsAre(Globos, Novatars)));

    LetTheOthersAnswer();
    EXPECT_FALSE(awaited);
    EXPECT_EQ(CurrentEventOn(2), -1);
}

TEST(PlannedVotings, TwoInOneYearAreBothHeldInTurn) {
    Party party({.Humans = 2, .Style = PlayStyle::Idle, .SheetEdits = {{"Year,2,5", "Year,2,2"}}});
    party.ChooseClans();
    std::set<int> subjects;
    // Subjects are gathered as they are added, because a new voting replaces the list of the one
    // before.
    const Subscription drawn =
        party.VotesOn(0).CurrentVotes().Added.Subscribe([&](int id, int) { subjects.insert(id); });
    party.RunUntil([&] { return party.Host().Get<IslandTimeCounter>()->YearsProgress() > 3; });
    EXPECT_EQ(party.Player(1).VotingsSeen, 2);
    EXPECT_THAT(subjects, SizeIs(6));
}

} // namespace
} // namespace Vornhal::Rules
