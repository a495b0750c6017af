/*
 * Runs parties of several devices through choosing clans, pausing and losing players, and checks
 * what the bots do with a seat. Requests go out from one device, Settle or StepSeconds lets them
 * take effect, and the results are mostly read on another device, so that the passing on is
 * checked too. Device 0 is the host. ChooseClans seats the humans in clan order, which is why
 * device 1 plays Globos and device 3 Vertis. The bots' weighing and spreading of points are
 * checked directly, without a party.
 */
#include "Rules/Bots/BalancedAbilitiesStrategy.h"
#include "Rules/Bots/BalancedInteractionStrategy.h"
#include "Rules/Bots/EducatedVotingStrategy.h"
#include "Rules/ClanSelection/ClanSelectionController.h"
#include "Rules/Pause/ClientSystemPauseController.h"
#include "Rules/Pause/HostSystemPauseController.h"
#include "Rules/Pause/ManualPauseControllers.h"
#include "Support/Rules/Party.h"

namespace Vornhal::Rules {
namespace {

using namespace Network;
using namespace Pause;
using namespace testing;
using ClanSelection::ClanSelectionController;
using enum ClanType;

TEST(ClanSelection, GivesEachClanToTheFirstWhoAsksAndEachPlayerOnlyOne) {
    Party party({.Humans = 3, .Spectators = 1});
    std::vector<std::pair<ClanType, bool>> buttons;
    const Subscription screen =
        party.Device(2).Get<ClanSelectionController>()->ClanAvailabilityChanged.Subscribe(
            [&](ClanType clan, bool isFree) { buttons.emplace_back(clan, isFree); });

    // Neither value is a clan that can be played. The requests must leave device 1 free to choose
    // later.
    for (const ClanType noClan : {None, ClanType(9)})
        party.Device(1).Send(ClanSelectionRequest{noClan});
    party.Choose(0, Vertis);
    party.Choose(1, Vertis);
    // The host already has Vertis by its first request, so this second wish must change nothing.
    party.Host().Send(ClanSelectionRequest{Admins});
    party.Settle();
    party.Choose(1, Globos);
    party.Settle();
    party.Device(1).Leave();
    party.StepSeconds(2);
    party.Choose(2, Globos);
    party.Settle();
    party.Device(2).Send(ClanSelectionRequest{Tellis});
    party.Settle();

    // Vertis goes to device 0. Globos goes to device 1, comes free when that one leaves, and goes
    // to device 2. The refused requests leave no trace in between.
    EXPECT_THAT(buttons, ElementsAre(Pair(Vertis, false), Pair(Globos, false), Pair(Globos, true),
                                     Pair(Globos, false)));
    EXPECT_EQ(party.Device(2).Get<LocalSession>()->Clan(), Globos);
    // A spectator picks no clan; it is given one by its id, wrapped at five.
    EXPECT_EQ(party.Device(3).Get<LocalSession>()->Clan(), ClanFromInt(party.Device(3).Id() % 5));
    EXPECT_GT(party.Device(3).Get<IslandTimeCounter>()->YearsProgress(), 0);
}

TEST(ManualPause, IsAskedForInOnesOwnNameAndEndedByAnybody) {
    Party party({.Humans = 3});
    const auto request = [&](int device, bool pause) {
        const bool wasSent =
            party.Device(device).Get<ClientManualPauseController>()->RequestPauseCommand().Execute(
                pause);
        party.Settle();
        return wasSent;
    };
    const auto pausedBy = [&] {
        return party.Device(2).Get<ManualPauseStorage>()->Value()->PauseRequestingClan();
    };
    // Nobody has a clan yet, so there is no name to ask in and the command declines.
    EXPECT_FALSE(request(1, true));

    party.ChooseClans();
    request(1, true);
    // Device 1 plays Globos, so a request in the name of Tellis must not change whose pause it is.
    party.Device(1).Send(ManualPauseChangeRequest{Tellis});
    party.Settle();
    EXPECT_EQ(pausedBy(), Globos);
    request(0, false);
    EXPECT_EQ(pausedBy(), None);
}

struct SystemPause : Test, Party {
    SystemPause() : Party({.Humans = 4}) { ChooseClans(); }

    // The device is told before its frames freeze, as it would be by its system. The host's own
    // notice must therefore get out without another frame of the host.
    void Suspend(int device, bool isSuspended = true) {
        Device(device).Get<ISystemPauseController>()->OnSystemPause(isSuspended);
        Device(device).IsFrozen = isSuspended;
        Settle();
    }

    SystemPauseStatus Seen() { return Device(1).Get<SystemPauseStorage>()->Value()->Status(); }

    // Hands the command the status that device 1 sees at that moment. What the button does depends
    // on it: with the host asleep it asks to quit the round, otherwise it has the sleepers kicked.
    void PressButton() {
        Device(1).Get<ClientSystemPauseController>()->SystemPauseCommand().Execute(Seen());
        Settle();
    }
};

TEST_F(SystemPause, ListsEachSleeperOnceAndTheHostBeforeItsFramesStop) {
    Suspend(3);
    Suspend(3);
    Suspend(0);
    // Device 3 went to sleep twice but is listed once. The second field is 1 while the host sleeps
    // and returns to -1 when it wakes.
    EXPECT_THAT(Seen(), FieldsAre(ElementsAre(Vertis, Admins), 1));

    bool hasQuit = false;
    const Subscription scene =
        Device(1).Get<ClientSystemPauseController>()->QuitRoundRequested.Subscribe(
            [&] { hasQuit = true; });
    PressButton();
    EXPECT_TRUE(hasQuit);

    Suspend(0, false);
    EXPECT_THAT(Seen(), FieldsAre(ElementsAre(Vertis), -1));
    Suspend(3, false);
    EXPECT_THAT(Seen().PausedClans, IsEmpty());
}

TEST_F(SystemPause, ForgetsADeviceThatIsGoneAndKicksOnlyThoseStillAsleep) {
    Inbox<KickMessage> kicks(Device(1));
    Suspend(2);
    Suspend(3);
    // The line is cut while device 2 is asleep, and eight seconds are enough for the host to drop
    // it from the list.
    Device(2).Line().SetCutOff(true);
    StepSeconds(8);
    Device(2).TakeErrors("Host disconnected.");
    EXPECT_THAT(Seen().PausedClans, ElementsAre(Vertis));

    // The first press empties the list, so the second must not send another kick.
    PressButton();
    PressButton();
    EXPECT_THAT(kicks, ElementsAre(FieldsAre(Device(3).Id())));
    EXPECT_THAT(Seen().PausedClans, IsEmpty());
    // Of four humans, one was lost with its line and one was kicked.
    EXPECT_THAT(Host().Get<GameSession>()->HumanPlayers(), SizeIs(2));
}

TEST_F(SystemPause, LeavesEveryDeviceWithTheHostsController) {
    Suspend(3);
    // Held here so that the list can still be asked after its controller is gone.
    const auto list = Host().Get<SystemPauseStorage>()->Value();
    Host().Get<HostSystemPauseController>()->Dispose();
    Settle();
    EXPECT_TRUE(list->IsDisposed());
    EXPECT_EQ(Device(1).Get<SystemPauseStorage>()->Value(), nullptr);
}

TEST(Bots, WeighTheirBehavioursByHowTheClansStand) {
    // The clan itself stands at 50, below the best of the others at 70. The third weight is then
    // zero, while in the second case, ahead of all others, the first two are.
    const Bots::AbilitiesStrategyContext behind(
        50, {{Globos, 30}, {Tellis, 60}, {Vertis, 70}, {Novatars, 20}}, 100);
    EXPECT_EQ(behind.BestOther.Clan, Vertis);
    EXPECT_EQ(behind.WorstOther.Clan, Novatars);
    EXPECT_THAT(Bots::WeighBehaviours(behind),
                Pointwise(FloatNear(0.01f), {52.9f, 336.2f, 0.f, 5.95f}));

    const Bots::AbilitiesStrategyContext ahead(
        50, {{Globos, 40}, {Tellis, 40}, {Vertis, 30}, {Novatars, 30}}, 100);
    EXPECT_THAT(Bots::WeighBehaviours(ahead),
                Pointwise(FloatNear(0.01f), {0.f, 0.f, 151.25f, 13.22f}));
}

TEST(Bots, SpendAllTheirPointsByTheirAttitudes) {
    TestRuntime device;
    std::set<bool> sides;
    for (int i = 0; i < 20; ++i) {
        const std::vector<int> points = Bots::SpreadPoints({2, -1, 0}, 100);
        EXPECT_THAT(points, ElementsAre(AnyOf(63, 64), AnyOf(-33, -34), _));
        // The second share is negative, so taking it away adds its size. With 63 and -33 spent, 4
        // are left for the neutral third, and over the twenty rounds they must fall on both sides.
        EXPECT_EQ(points[0] - points[1] + std::abs(points[2]), 100);
        sides.insert(points[2] > 0);
    }
    EXPECT_THAT(sides, SizeIs(2));
}

TEST(Bots, OneWhoTakesOverDuringAPauseWaitsForItsEnd) {
    Party party({.Humans = 5});
    party.ChooseClans();
    const auto hasActed = [&] {
        return std::ranges::any_of(party.VillagersOf(Novatars), [](const auto& villager) {
            return villager->Mood() == VillagerMood::Happy;
        });
    };

    // The pause comes before the player leaves, so the bot takes its seat in a game that already
    // stands still.
    party.Host().Get<GamePause>()->Pause();
    party.Device(4).Leave();
    party.StepSeconds(10);
    EXPECT_FALSE(hasActed());

    party.Host().Get<GamePause>()->Unpause();
    // The ten paused seconds don't count towards the bot's first turn. It must still be waiting
    // after one second and have acted after four.
    party.StepSeconds(1);
    EXPECT_FALSE(hasActed());
    party.StepSeconds(3);
    EXPECT_TRUE(hasActed()) << "with all clans level, it looks after its own";
}

TEST(Bots, ABlockedMotivateFailsBeforeAVillagerIsDrawn) {
    Party party({.Humans = 5});
    party.ChooseClans();
    TestDevice& host = party.Host();
    auto& abilities = *host.Get<Abilities::AbilitiesProvider>();
    abilities.ToggleAbilityBlock(AbilityId::Motivate);

    constexpr std::uint32_t SEED = 7;
    const float next = host.Do([&] {
        Bots::BalancedAbilitiesStrategy bot(Novatars, abilities, *host.Get<GamePause>(),
                                            *host.Get<Clans::ClansStorage>(),
                                            *host.Get<IslandResources::ResourcesStorage>(),
                                            *host.Get<IslandResources::ResourcesSettings>());
        // Seeded only after the bot is made, so the next value drawn shows how many numbers Tick
        // used. Drawing a villager would use up another one and shift the result.
        Random::Seed(SEED);
        bot.Tick(4); // Its first turn: with all clans level, it would motivate its own.
        return Random::Value();
    });
    RandomSource expected(SEED);
    expected.Value();
    EXPECT_EQ(next, expected.Value()) << "the roll of a behaviour, and nothing after it";
}

} // namespace
} // namespace Vornhal::Rules
