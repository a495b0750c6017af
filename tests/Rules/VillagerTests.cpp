/*
 * Checks villagers and clans first as bare records and then in a running village of five humans
 * and a spectator. ClanOf builds clans for the tests of bytes, distribution and tasks, which need
 * no party. The Village fixture lengthens the year, and its tests act through the host's
 * controllers or through a device's commands, then step the time before they look. Where a change
 * must reach everyone, the villagers are read from another device, whose number is the second
 * argument of VillagersOf.
 */
#include "Rules/Game/ModelBuilder.h"
#include "Rules/Resources/HostResourcesController.h"
#include "Rules/Tasks/TaskChoosingStrategy.h"
#include "Rules/Villagers/VillagerController.h"
#include "Support/Rules/Party.h"

namespace Vornhal::Rules {
namespace {

using namespace Abilities;
using namespace Clans;
using namespace IslandResources;
using namespace Villagers;
using namespace testing;
using BitConverterExtended::GetBytes;
using enum ClanType;

ClanPtr ClanOf(int size, ClanType type = Admins) {
    auto clan = std::make_shared<ClanEntity>(type, ID::DEFAULT);
    for (int i = 0; i < size; ++i)
        clan->Villagers().Add(std::make_shared<VillagerEntity>(type, ID::DEFAULT));
    return clan;
}

TEST(Records, HaveTheirAgreedBytes) {
    TestRuntime device;
    // No target was set on this villager, so its three coordinates are still infinite, which
    // IsValidPosition turns down.
    constexpr float FAR = std::numeric_limits<float>::infinity();
    const auto all = [](const Model& model) { return model.GetPatchByMask(Model::ALL_PROPERTIES); };

    VillagerEntity villager(Tellis, 9);
    villager.SetState(VillagerState::Fear);
    villager.SetVoteInfluence(-2);
    villager.SetMood(VillagerMood::Apathy);
    villager.SetTask(VillagerTask::Idle);
    villager.SetLivingStatus(VillagerLivingStatus::Dead);
    villager.SetLookAtPosition({1, 2});
    villager.SetAlternativeSkin(true);
    EXPECT_EQ(all(villager), GetBytes(2, 5, 5, -2, 4, 3, 1, FAR, FAR, FAR, 1.f, 2.f, false));
    EXPECT_FALSE(VillagerUtility::IsValidPosition(villager.TargetPosition()));

    EXPECT_EQ(all(*ClanOf(2, Vertis)), GetBytes(3, 2, 2, 3));
    // A new record gives every clan 50, the level from which the productivity statistics below are
    // measured.
    EXPECT_EQ(all(ResourcesEntity(1)), GetBytes(5, 50.f, 50.f, 50.f, 50.f, 50.f));
    EXPECT_EQ(all(Game::RootEntity(1)), GetBytes(0, -1, -1, -1, -1, -1, -1));
    EXPECT_EQ(all(Pause::SystemPauseEntity(1)), GetBytes(0, -1));
}

TEST(Resources, AreLedByThoseWhoHaveAsGoodAsTheMost) {
    TestRuntime device;
    // The clans are compared in order, and that shows: 60 before 60.00001 leaves Globos to lead
    // alone, while 60.00001 before 60 lets both lead, as the second is near enough to the most.
    // Values are also held within limits, so 120 is no better than 100 and -3 no worse than 0.
    const std::pair<PerClan<float>, std::vector<ClanType>> cases[] = {
        {{50, 60, 60, 10, 0}, {Globos, Tellis}},
        {{60, 60.00001f, 20, 20, 20}, {Globos}},
        {{60.00001f, 60, 20, 20, 20}, {Admins, Globos}},
        {{0, 0, 0, 100, 120}, {Vertis, Novatars}},
        {{0, -3, 0, 0, 0}, {Admins, Globos, Tellis, Vertis, Novatars}},
    };
    for (const auto& [values, leaders] : cases) {
        ResourcesEntity resources(1);
        for (const ClanType clan : ClanSettings::ClansByIndex)
            resources.SetResource(clan, values[ToInt(clan)]);
        EXPECT_EQ(resources.GetClansWithMostResources(), leaders);
    }
}

TEST(Distribution, EvensTheClansOutAndTellsWhatEachGainedOrLost) {
    TestRuntime device;
    struct Case {
        PerClan<int> Before, After, Changes;
    };
    // Changes is After minus Before and adds up to zero in each row, since nobody is lost. In the
    // fourth row sixteen villagers make three for each clan, and the one left over goes to
    // Novatars, which had none.
    const Case cases[] = {
        {{5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}, {0, 0, 0, 0, 0}},
        {{3, 4, 5, 6, 7}, {5, 5, 5, 5, 5}, {2, 1, 0, -1, -2}},
        {{0, 0, 0, 0, 7}, {2, 2, 1, 1, 1}, {2, 2, 1, 1, -6}},
        {{4, 4, 4, 4, 0}, {3, 3, 3, 3, 4}, {-1, -1, -1, -1, 4}},
        {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {-1, 1, 0, 0, 0}},
        {{2, 1, 4, 3, 4}, {3, 4, 3, 2, 2}, {1, 3, -1, -1, -2}}, // not within one
    };
    for (const auto& [before, after, changes] : cases) {
        std::vector<ClanPtr> clans;
        for (int i = 0; i < 5; ++i) clans.push_back(ClanOf(before[i], ClanFromInt(i)));
        const PopulationDeltas deltas = DistributeEvenly(clans);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(clans[i]->Villagers().Count(), after[i]) << testing::PrintToString(before);
            // A clan that neither gains nor loses must have its entry too, with 0.
            EXPECT_EQ(deltas.at(ClanFromInt(i)), changes[i]) << testing::PrintToString(before);
        }
    }
}

TEST(Distribution, HandsOnTheLastVillagersFirstAndLeftoversToTheSmallestClans) {
    TestRuntime device;
    std::vector<ClanPtr> clans;
    for (int i = 0; i < 5; ++i) clans.push_back(ClanOf(i < 4 ? 0 : 7, ClanFromInt(i)));
    // A copy, because the clan's own list shrinks as its villagers are handed on.
    const std::vector<VillagerPtr> crowd = clans[4]->Villagers().Items();
    DistributeEvenly(clans);
    // Seven villagers make one for each clan and two left over, and crowd[0] stays at home. From
    // the end of the list, 6, 5, 4 and 3 go to Vertis, Tellis, Globos and Admins in turn. Then 2
    // and 1, the leftovers, go to Admins and Globos.
    const std::vector<std::vector<VillagerPtr>> expected = {
        {crowd[3], crowd[2]}, {crowd[4], crowd[1]}, {crowd[5]}, {crowd[6]}, {crowd[0]}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(clans[i]->Villagers().Items(), expected[i]) << i;
        // Being in the list isn't enough: the villager's own record must name the new clan as
        // well.
        for (const auto& villager : clans[i]->Villagers())
            EXPECT_EQ(villager->Clan(), ClanFromInt(i));
    }
}

TEST(Tasks, SmallClansSendAFewOutAndCrowdedOnesKeepAFewHome) {
    TestRuntime device;
    // The curve rises evenly to 3.4 at ten villagers and so gives 1.7 at five. The 8 is the size
    // above which a clan counts as crowded, and the 6 is how many it then keeps at home.
    const Tasks::VillagerTasksSettings settings{{{VillagerTask::Roam, 1}},
                                                AnimationCurve({{0, 0}, {10, 3.4f}}, Ease::Linear),
                                                {{VillagerTask::Rare, 1}},
                                                8,
                                                6};
    // One digit for each villager in list order: 0 is at home and 3 is Idle.
    const auto tasksOf = [](const ClanEntity& clan) {
        std::string digits;
        for (const auto& villager : clan.Villagers()) digits += char('0' + int(villager->Task()));
        return digits;
    };

    // Five is a small clan, and one villager is sent out. Nine is a crowded one: beside the busy
    // villager six stay at home, and the last two get the other task.
    for (const auto& [size, expected] : {std::pair{5, "31000"}, {9, "300000022"}}) {
        const ClanPtr clan = ClanOf(size);
        clan->Villagers()[0]->SetTask(VillagerTask::Idle);
        // A busy villager must keep its task, so both results begin with the 3 set here.
        clan->Villagers()[0]->SetBusy(true);
        Tasks::DistributeTasks(*clan, settings);
        EXPECT_EQ(tasksOf(*clan), expected);
    }
    // A single villager is asked here. Among six it stays at home; among seven the six others are
    // enough to let it go.
    for (const auto& [size, expected] : {std::pair{6, "000000"}, {7, "2000000"}}) {
        const ClanPtr clan = ClanOf(size);
        Tasks::AssignTaskToVillager(*clan->Villagers()[0], *clan, settings);
        EXPECT_EQ(tasksOf(*clan), expected);
    }
}

/// Five humans who keep their hands still, in the first year, which has no event or voting.
struct Village : Test, Party {
    // A year of 100 seconds instead of 30 keeps each test within the first year and makes 50
    // seconds exactly half of it. All five clans have a human, so no bot interferes.
    Village()
        : Party({.Humans = 5, .Spectators = 1, .SheetEdits = {{"Year Time,30", "Year Time,100"}}}) {
        ChooseClans();
    }

    auto Activity() { return Host().Get<HostVillagerActivityController>(); }
    auto AbilitiesOn(int device) { return Device(device).Get<AbilitiesController>(); }
    float Productivity(ClanType clan) {
        return Host().Get<HostVillagerProductivityController>()->GetClanProductivity(clan);
    }
};

TEST_F(Village, ProducesByStateThenVoteThenMood) {
    const ResourcesSettings settings = *Host().Get<ResourcesSettings>();
    const auto& vertis = VillagersOf(Vertis);
    // Villager 0 is only happy, 1 is happy with a vote, 2 has a vote but dances, and 3 and 4 are
    // left as they were.
    for (const int i : {0, 1}) vertis[i]->SetMood(VillagerMood::Happy);
    for (const int i : {1, 2}) vertis[i]->SetVoteInfluence(-2);
    vertis[2]->SetState(VillagerState::Dance);
    const float happy =
        Host().Get<VillagerProductivityModifiers>()->Modifiers.at(VillagerMood::Happy);
    // The two untouched villagers and the happy one count with the normal productivity. Villager 1
    // brings the vote's influence instead of its mood, and the dancer brings nothing, vote or not.
    const float expected = (2 + happy) * settings.VillagerNormalProductivity +
                           Host().Get<Votes::VotesSettings>()->GetVoteInfluence(-2);
    EXPECT_FLOAT_EQ(Productivity(Vertis), expected);

    const float before = Resource(Vertis);
    // What the clan produces in a year, less what every year costs it.
    const float trend = expected - settings.ResourceLossPerYear;
    StepSeconds(50);
    EXPECT_NEAR(Resource(Vertis) - before, trend / 2, 0.02f);
    EXPECT_FLOAT_EQ(Device(5).Get<ResourceTrendsStorage>()->Value()->Trends()[ToInt(Vertis)],
                    trend);
    // The statistics count what came on top of the 50 that each clan starts with.
    EXPECT_NEAR(Host().Get<GameStatistics>()->GetProductivity(Vertis), Resource(Vertis) - 50,
                0.01f);
    EXPECT_EQ(Host().Get<GameStatistics>()->HistorySamples(), 3);
}

TEST_F(Village, TellsTheMusicWhoLeadsAndByHowMuch) {
    std::optional<std::pair<ClanType, float>> heard;
    const Subscription music = Host().Get<HostResourcesController>()->LeaderMeasured.Subscribe(
        [&](ClanType clan, float strength) {
            heard = {clan, strength};
        });
    // All clans are level at the start, so there is no leader to report, however many frames pass.
    Settle();
    EXPECT_FALSE(heard);

    Host().Get<HostResourcesController>()->ModifyResource(Tellis, 10);
    Step();
    // Tellis now has about 60 against 50 for the others, and that lead is heard as about 0.4.
    EXPECT_THAT(heard, Optional(Pair(Tellis, FloatNear(0.4f, 0.01f))));
}

TEST_F(Village, AStoryHoldsVillagersUntilItLetsGo) {
    const VillagerPtr scared = VillagersOf(Admins)[0], sleeper = VillagersOf(Admins)[1];
    // This mood would run out after one second, in the middle of the story. Its end must not undo
    // the state that the story sets next.
    Activity()->TemporarilyChangeVillagerState(scared->Id(), VillagerMood::Sad, 1);
    Activity()->SetVillagerEventState(scared->Id(), VillagerState::Fear, VillagerMood::Normal,
                                      false);
    // The last argument is true here, unlike for the other villager, and this one remains asleep
    // and busy after the reset.
    Activity()->SetVillagerEventState(sleeper->Id(), VillagerState::Asleep, VillagerMood::Normal,
                                      true);
    // While the story holds the villager, a passing mood must not reach it.
    Activity()->TemporarilyChangeVillagerState(scared->Id(), VillagerMood::Happy, 9);
    // The flag lets the first order through although the villager is held. The second comes
    // without it, so the target stays at 1, 2, 3.
    Host().Get<VillagerController>()->MakeVillagerGoToPosition(scared->Id(), {1, 2, 3}, true);
    Host().Get<VillagerController>()->MakeVillagerGoToPosition(scared->Id(), {9, 9, 9}, false);
    StepSeconds(2);
    EXPECT_EQ(scared->State(), VillagerState::Fear);
    EXPECT_EQ(scared->Mood(), VillagerMood::Normal);
    EXPECT_EQ(scared->TargetPosition(), Vector3(1, 2, 3));
    // Even a player's own command is turned down for a villager whom the story holds.
    EXPECT_FALSE(AbilitiesOn(1)->MotivateCommand().Execute(MotivatePayload(scared->Id())));

    Activity()->ResetEventState();
    EXPECT_TRUE(!scared->IsBusy() && scared->State() == VillagerState::Normal);
    EXPECT_TRUE(sleeper->IsBusy() && sleeper->State() == VillagerState::Asleep);
}

TEST_F(Village, AVillagerWhoLeavesIsGoneEverywhereEvenInMidRelocation) {
    const VillagerPtr leaver = VillagersOf(Globos)[1];
    // No time passes between these calls, so the passing mood and the move are both unfinished
    // when the villager is removed. Neither may bring it back.
    Activity()->TemporarilyChangeVillagerState(leaver->Id(), VillagerMood::Sad, 0.2f);
    Host().Get<HostClansController>()->RelocateVillager(Tellis, leaver->Id());
    Host().Get<VillagersStorage>()->Remove(leaver);
    const VillagerPtr newcomer = Host().Get<Game::ModelBuilder>()->CreateVillager(Vertis);
    Settle();

    // Each clan began with five. Globos has lost the leaver, and Tellis, where it was headed,
    // never gained it.
    EXPECT_EQ(VillagersOf(Globos, 3).Count(), 4);
    EXPECT_EQ(VillagersOf(Tellis, 3).Count(), 5);
    // Index 5 is the sixth place, so the newcomer was added at the end of the list.
    EXPECT_EQ(VillagersOf(Vertis, 3)[5]->Id(), newcomer->Id());
    EXPECT_FALSE(Device(3).Get<VillagersStorage>()->GetVillager(leaver->Id()));
    ExpectAllInStep();
}

TEST_F(Village, MotivationReplacesTheVoteAndWearsOff) {
    const VillagerPtr villager = VillagersOf(Tellis)[0];
    villager->SetVoteInfluence(3);
    AbilitiesOn(5)->MotivateCommand().Execute(MotivatePayload(villager->Id()));
    Settle();
    EXPECT_EQ(villager->Mood(), VillagerMood::Normal) << "a spectator only watches";

    // Device 2 plays Tellis, so this time the same request counts.
    AbilitiesOn(2)->MotivateCommand().Execute(MotivatePayload(villager->Id()));
    // The mood lasts about fifteen seconds: it is still there after 14.5 and gone a second later.
    StepSeconds(14.5f);
    EXPECT_EQ(VillagersOf(Tellis, 1)[0]->Mood(), VillagerMood::Happy);
    StepSeconds(1);
    EXPECT_EQ(villager->Mood(), VillagerMood::Normal);
    // The influence of 3 doesn't come back when the mood ends, as motivation replaced it for good.
    EXPECT_EQ(villager->VoteInfluence(), 0);
}

TEST_F(Village, ARelocationIsAnnouncedThenMadeUnlessItLeadsNowhere) {
    // Taken from device 3, so what is announced below has travelled from device 1 by way of the
    // host.
    const VillagerPtr villager = VillagersOf(Admins, 3)[0];
    std::vector<ClanType> announced;
    const Subscription view =
        villager->GetProperty<ClanType>("RelocationDestination")
            .Changed.Subscribe([&](ClanType clan) { announced.push_back(clan); });

    const int id = villager->Id();
    // These go out as bare requests, past the controller's command. They lack a destination or a
    // villager, name the clan where the villager already lives, name a number outside the clans' 0
    // to 4, or name an id that nobody has.
    for (const Payload& senseless : {Payload{}, {id}, {id, 0}, {id, 5}, {id, -7}, {9999, 1}}) {
        Device(1).Send(Network::UseAbilityRequest{AbilityId::Relocate, senseless});
    }
    Device(1).Send(Network::UseAbilityRequest{AbilityId(7), {id, 1}});
    AbilitiesOn(1)->RelocateCommand().Execute(RelocatePayload(id, Vertis));
    Settle();

    // One announcement and its clearing after the move. If any senseless request had got through,
    // there would be more entries.
    EXPECT_THAT(announced, ElementsAre(Vertis, None));
    // The same object must have changed clans on device 3, at the end of the new list, rather than
    // a new one made in its place.
    EXPECT_EQ(VillagersOf(Vertis, 3).Items().back(), villager);
    EXPECT_EQ(VillagersOf(Admins, 3).Count(), 4);
    // Five clans by five make 25 counters, and only the one from Admins to Vertis may have moved.
    EXPECT_THAT(Host().Get<GameStatistics>()->GetRecord().RelocateHistory, Contains(0).Times(24));
    EXPECT_EQ(Host().Get<GameStatistics>()->GetRelocationsNumber(Admins, Vertis), 1);
}

TEST_F(Village, BothAbilitiesShareOneCooldownAndABlockedOneIsSilent) {
    // One payload serves both abilities, since Motivate needs only the villager's id from it.
    const Payload move = RelocatePayload(VillagersOf(Admins)[0]->Id(), Vertis);
    std::vector<float> rejections;
    std::vector<bool> canRelocate;
    Subscriptions screen;
    screen += AbilitiesOn(1)->AbilityUseRejected.Subscribe(
        [&](float left) { rejections.push_back(left); });
    screen += AbilitiesOn(1)->AvailabilityUpdated.Subscribe([&](const AvailabilityInfo& info) {
        if (info.Ability == AbilityId::Relocate) canRelocate.push_back(info.IsAvailable);
    });

    AbilitiesOn(1)->MotivateCommand().Execute(move);
    StepSeconds(2);
    // Two seconds after Motivate, three are still left, so the shared cooldown is five seconds.
    AbilitiesOn(1)->RelocateCommand().Execute(move);
    Device(1).Get<AbilitiesProvider>()->ToggleAbilityBlock(AbilityId::Relocate);
    // Now blocked as well as cooling down, the ability gives no answer at all, and the rejection
    // above remains the only one.
    AbilitiesOn(1)->RelocateCommand().Execute(move);
    // The cooldown ends within these four seconds while the block still holds. Relocate becomes
    // available only when the block is lifted after them.
    StepSeconds(4);
    Device(1).Get<AbilitiesProvider>()->ToggleAbilityBlock(AbilityId::Relocate);

    EXPECT_THAT(rejections, ElementsAre(FloatNear(3, 0.01f)));
    EXPECT_THAT(canRelocate, ElementsAre(false, false, false, true));
    // Neither attempt to relocate went through, so Admins still has its five villagers.
    EXPECT_EQ(VillagersOf(Admins).Count(), 5);
}

} // namespace
} // namespace Vornhal::Rules
