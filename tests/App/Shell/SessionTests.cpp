/*
 * Plays several devices through what can disturb a shared game: pauses, suspended devices, kicks,
 * departures, a lost connection, slow loading and two players who want the same clan. Evening
 * extends TestTable with steps that wait for several devices at once, and Begin takes them all to
 * a running island. Device 0 is the host, the other players follow, and spectators come last. The
 * tests compare the island clock, the pause state and the windows across devices, because after a
 * disturbance these have to agree. Suspended devices are left out of such waits until they wake.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Light.h"
#include "Foundation/Pause/GamePause.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Rules/Events/HostIslandEventsController.h"
#include "Rules/Game/DisconnectHandlers.h"
#include "Rules/Pause/ManualPauseControllers.h"
#include "Screens/Pause/PauseCauses.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

using Id = ApplicationSceneId;

// The index is the player's number, as Begin uses it, so an evening can have at most five players;
// spectators choose no clan.
constexpr std::array CLANS = {"Admins", "Globos", "Tellis", "Vertis", "Novatars"};

bool IsPaused(Device& device) {
    return device.Find<GamePause>()->IsPaused();
}

/// Player n leads the nth clan.
class Evening : public TestTable {
public:
    using TestTable::TestTable;

    // The condition must hold on all listed devices in the same step. Leave out a device that
    // sleeps or has left the game, or the wait may not end.
    void Await(std::string_view what, std::vector<int> who,
               const std::function<bool(Device&)>& holds) {
        StepUntil(what,
                  [&] { return std::ranges::all_of(who, [&](int i) { return holds(At(i)); }); });
    }

    void AwaitWords(std::vector<int> who, std::string_view words) {
        Await(words, std::move(who), [&](Device& device) { return device.Shows(words); });
    }

    // The clan has to be highlighted first, since the banner's button chooses whichever clan is
    // shown on it.
    void Choose(int player, const std::string& clan) {
        Press(At(player), "Clans/" + clan);
        Press(At(player), "Banner/Choose");
    }

    void Begin() {
        Gather();
        for (int i = 0; i < GetOptions().Players; ++i) Choose(i, CLANS[i]);
        // Goes through the spectators too: a game counts as begun once the clock has moved on each
        // device.
        for (Device& device : Devices()) {
            StepUntil("the clock", [&] {
                return device.Find<Network::IslandTimeCounter>()->YearsProgress() > 0;
            });
        }
    }

    // Presses the controls in order and returns only in the main menu, from where the device can
    // be gathered for another game.
    void Leave(int player, std::initializer_list<const char*> controls) {
        for (const char* control : controls) Press(At(player), control);
        StepUntil("the main menu", [&] { return At(player).IsIn(Id::MainMenu); });
    }

    void Quit(int player) {
        Leave(player, {"MenuButtons/OpenOptions", "Options/Leave", "Leaving/Quit"});
    }
};

void PauseAndResume(Evening& evening) {
    evening.Press(evening.At(1), "MenuButtons/Pause");
    evening.AwaitWords({0, 1, 2, 3, 4, 5}, "The Globos have paused");
    EXPECT_TRUE(std::ranges::all_of(evening.Devices(), IsPaused));
    // Another player than the one who paused resumes, so the pause belongs to nobody in
    // particular.
    evening.Press(evening.At(2), "Resume");
    evening.Await("the resumption", {0, 1, 2, 3, 4, 5}, std::not_fn(IsPaused));
}

void SuspendTheHostForLong(Evening& evening) {
    evening.Host().GetRuntime().SetSuspended(true);
    evening.AwaitWords({1, 2, 3, 4, 5}, "The Admins are hosting");
    // A vanished host is noticed within eleven seconds, so twelve show that a suspended one is not
    // mistaken for it.
    evening.StepSeconds(12);
    EXPECT_FALSE(evening.At(1).Shows("Cut off"));
    evening.Host().GetRuntime().SetSuspended(false);
    evening.Await("the awakening", {0, 1, 2, 3, 4, 5}, std::not_fn(IsPaused));
}

void KickASleeper(Evening& evening) {
    evening.At(4).GetRuntime().SetSuspended(true);
    evening.AwaitWords({0, 1, 2, 3, 5}, "waiting for the Novatars");
    EXPECT_TRUE(IsPaused(evening.Host()));
    // Pressed on a guest's device, since the decision to stop waiting is not the host's alone.
    evening.Press(evening.At(2), "StopWaiting");
    evening.Await("the game to go on", {0, 1, 2, 3, 5}, std::not_fn(IsPaused));
    // The sleeper learns of the kick when it wakes, and leaves by the notice's own button.
    evening.At(4).GetRuntime().SetSuspended(false);
    evening.Leave(4, {"Disconnect/MainMenu"});
}

TEST(Session, FivePlayersAndASpectatorMeetEveryInterruptionAndThenDoItAllAgain) {
    Evening evening({.Players = 5, .Spectators = 1});
    // The second game starts from what the first left behind, so state that outlives a session
    // shows up here.
    for (int game = 0; game < 2; ++game) {
        evening.Begin();
        PauseAndResume(evening);
        SuspendTheHostForLong(evening);
        KickASleeper(evening);
        evening.Quit(3);
        evening.AwaitWords({0, 1, 2, 5}, "The Vertis have lost their leader");
        EXPECT_THAT(evening.FindMismatches(), testing::IsEmpty());
        // The host leaves last, because its departure ends the game for all who remain.
        evening.Quit(0);
        for (const int guest : {1, 2, 5}) evening.Leave(guest, {"Disconnect/MainMenu"});
    }
}

/// What befalls the Globos' device, or what a player asks for, in one step of an evening of pauses.
enum class Turn {
    // Players have their clans in the order of CLANS, so the Admins are device 0 and the host, the
    // Globos device 1 and the Tellis device 2.
    GlobosSleep,
    GlobosWake,
    AdminsPause,
    TellisResume,
    TellisTapPauseAsGlobosSleep,
    TellisTapResumeAsGlobosSleep,
};

float Years(Device& device) {
    return device.Find<Network::IslandTimeCounter>()->YearsProgress();
}

bool ShowsAPauseWindow(Device& device) {
    // Both lookups are dereferenced, so the device must be in the game scene when this is called.
    SceneObject& windows =
        *device.GetRuntime().Use<SceneManager>().Find("game")->Root().Find("Windows");
    return windows.Find("ManualPause")->IsActive() || windows.Find("SystemPause")->IsActive();
}

/// Once the news has spread, over three seconds.
void ExpectEachAwakeIslandToRunExactlyWithoutAPauseWindow(Evening& evening) {
    evening.StepSeconds(1);
    std::map<int, float> awake;
    for (int i = 0; i < std::ssize(evening.Devices()); ++i) {
        // Sleeping devices are left out, as nothing is claimed about their clocks.
        if (!evening.At(i).GetRuntime().IsSuspended()) awake[i] = Years(evening.At(i));
    }
    evening.StepSeconds(3);
    for (const auto& [i, years] : awake) {
        // Exactly one of the two must be true. A clock that goes from 0.4 to 0.5 with no window
        // passes; one that runs behind a window fails, and so does one that stands still without
        // any.
        EXPECT_NE(Years(evening.At(i)) > years, ShowsAPauseWindow(evening.At(i))) << "device " << i;
    }
}

/// Through the pause controller, as the tutorial does, since a window may cover the button.
void AskToPause(Device& device, bool pause) {
    device.Do([&] {
        // A refused request would leave the game as it was and spoil the steps after it, so the
        // refusal itself fails the test.
        EXPECT_TRUE(
            device.Find<Pause::ClientManualPauseController>()->RequestPauseCommand().Execute(
                pause));
    });
}

/// The Tellis tap the control, and the Globos' device falls asleep in the frame that sends it.
void TapAsGlobosSleep(Evening& evening, std::string_view control) {
    // Tries in each step until the control takes the press.
    evening.StepUntil("the control", [&] { return evening.At(2).Press(control); });
    evening.Step();
    evening.At(1).GetRuntime().SetSuspended(true);
    // The hand has to be free again, or it could get in the way of the next turn.
    evening.StepUntil("a tap", [&] { return !evening.At(2).IsHandBusy(); });
}

void Take(Evening& evening, Turn turn) {
    switch (turn) {
    case Turn::GlobosSleep: return evening.At(1).GetRuntime().SetSuspended(true);
    case Turn::GlobosWake: return evening.At(1).GetRuntime().SetSuspended(false);
    case Turn::AdminsPause: return AskToPause(evening.Host(), true);
    case Turn::TellisResume: return AskToPause(evening.At(2), false);
    case Turn::TellisTapPauseAsGlobosSleep: return TapAsGlobosSleep(evening, "MenuButtons/Pause");
    case Turn::TellisTapResumeAsGlobosSleep: return TapAsGlobosSleep(evening, "Resume");
    }
}

TEST(Session, EachAwakeIslandRunsExactlyWhileNoPauseWindowIsOpen) {
    using enum Turn;
    // A pause that was asked for and one caused by sleep overlap in different orders. In the first
    // evening the Globos wake while the Admins' pause still holds; in the third the Tellis resume
    // while the Globos still sleep. Each evening ends with everyone awake and every pause lifted.
    const std::vector<std::vector<Turn>> evenings = {
        {GlobosSleep, AdminsPause, GlobosWake, TellisResume},
        {AdminsPause, GlobosSleep, GlobosWake, TellisResume},
        {GlobosSleep, AdminsPause, TellisResume, GlobosWake},
        {TellisTapPauseAsGlobosSleep, GlobosWake, TellisResume},
        {AdminsPause, TellisTapResumeAsGlobosSleep, GlobosWake},
    };
    for (std::size_t i = 0; i < evenings.size(); ++i) {
        // A fresh table for each evening keeps one order of turns from affecting the next.
        Evening evening({.Players = 3});
        evening.Begin();
        for (std::size_t step = 0; step < evenings[i].size(); ++step) {
            SCOPED_TRACE(fmt::format("evening {}, after step {}", i, step));
            Take(evening, evenings[i][step]);
            ExpectEachAwakeIslandToRunExactlyWithoutAPauseWindow(evening);
        }
        // The check after each step would also accept a game that stays paused behind an open
        // window, so the windows must be gone at the end.
        EXPECT_FALSE(std::ranges::any_of(evening.Devices(), ShowsAPauseWindow));
    }
}

TEST(Session, AnEventOrAVotingThatEndsWhileADeviceSleepsLeavesTheGameHeldUntilItWakes) {
    Evening evening({.Players = 3});
    evening.Begin();
    // The Globos answer and fall asleep, and the other two then complete the round of answers. The
    // screen closes for those awake, but the game must not run on without the sleeper.
    const auto answerAsTheGlobosFallAsleep = [&](const char* button) {
        SCOPED_TRACE(button);
        evening.Press(evening.At(1), button);
        evening.At(1).GetRuntime().SetSuspended(true);
        for (const int player : {0, 2}) evening.Press(evening.At(player), button);
        evening.Await("the screen to close", {0, 2},
                      [&](Device& device) { return !device.CanPress(button); });
        ExpectEachAwakeIslandToRunExactlyWithoutAPauseWindow(evening);
        // Shows that the closed screen has given way to a pause window, and that the clock did not
        // stop for some other reason.
        EXPECT_TRUE(ShowsAPauseWindow(evening.Host()));

        evening.At(1).GetRuntime().SetSuspended(false);
        ExpectEachAwakeIslandToRunExactlyWithoutAPauseWindow(evening);
        EXPECT_FALSE(std::ranges::any_of(evening.Devices(), ShowsAPauseWindow));
    };

    constexpr int RAID = 1;
    auto& events = *evening.Host().Find<IslandEvents::HostIslandEventsController>();
    evening.Host().Do([&] {
        // The id has to be set first, as it decides which event the next call starts.
        events.SetNextEventCheat(RAID);
        events.StartIslandEvent();
    });
    // All three must have the screen, because the event ends only with everyone's answer.
    evening.Await("the event's screen", {0, 1, 2},
                  [](Device& device) { return device.CanPress("ContinueEvent"); });
    answerAsTheGlobosFallAsleep("ContinueEvent");

    evening.UseConsole({"votes 2 9 11"});
    for (int player = 0; player < 3; ++player) {
        // Three subjects take three page turns, with time for each page to settle before the next
        // press.
        for (int page = 0; page < 3; ++page) {
            evening.Press(evening.At(player), "NextSubject");
            evening.StepSeconds(0.5f);
        }
        evening.Press(evening.At(player), "SubmitVotes");
    }
    // The votes are in by now, so this second press of the same button confirms the results.
    answerAsTheGlobosFallAsleep("SubmitVotes");
}

bool ShowsTheDisconnectNotice(Device& device) {
    const Scene* game = device.GetRuntime().Use<SceneManager>().Find("game");
    // A device that has left the game has no such scene, and so no notice either.
    return game && game->Root().Find("Windows/Disconnect")->IsActive();
}

// A sleeping guest is kicked, sleeps on for a while and wakes. It must find the notice and an
// island that stands still, and it must not act on messages that waited in its closed connection.
TEST(Session, AKickedSleeperWakesToAnIslandThatStandsStillUnderTheNotice) {
    // Kicker is a player's number; the other two are the seconds asleep before and after the kick.
    struct Kick {
        int Players;
        int Kicker;
        float SleepsBefore;
        float SleepsAfter;
    };
    // The host does the kicking in the first three cases and the other guest in the last two. A
    // kick with no delay is paired with a longer sleep after it, so both a late and an early kick
    // are covered.
    for (const Kick kick : {Kick{2, 0, 4, 4}, Kick{2, 0, 0, 7}, Kick{3, 0, 4, 4}, Kick{3, 2, 4, 4},
                            Kick{3, 2, 0, 7}}) {
        SCOPED_TRACE(fmt::format("{} players, kicked by {}, asleep {} s before and {} s after",
                                 kick.Players, kick.Kicker, kick.SleepsBefore, kick.SleepsAfter));
        Evening evening({.Players = kick.Players});
        evening.Begin();
        Device& globos = evening.At(1);
        std::vector<int> others = {0};
        if (kick.Players == 3) others.push_back(2);

        // Declared before the subscriptions that write to them, so that they are destroyed after
        // those.
        bool isCutOff = false;
        int heardSince = 0;
        Subscriptions watch;
        globos.Do([&] {
            watch += globos.Find<Game::ClientDisconnectHandler>()->Disconnected.Subscribe(
                [&] { isCutOff = true; });
            watch += globos.Find<Network::IConnection>()->RequestReceived.Subscribe(
                [&](const Network::Request& request) {
                    // Requests before the cut are part of the normal game, and the message of the
                    // kick itself does not count either.
                    if (isCutOff && !request.Is<Network::KickMessage>()) ++heardSince;
                });
        });

        globos.GetRuntime().SetSuspended(true);
        evening.AwaitWords(others, "waiting for the Globos");
        evening.StepSeconds(kick.SleepsBefore);
        evening.Press(evening.At(kick.Kicker), "StopWaiting");
        evening.StepSeconds(kick.SleepsAfter);
        globos.GetRuntime().SetSuspended(false);
        evening.Await("the notice", {1}, ShowsTheDisconnectNotice);

        const float years = Years(globos);
        evening.StepSeconds(3);
        EXPECT_TRUE(IsPaused(globos));
        // Exact equality is meant here: a clock that stands still keeps its very value.
        EXPECT_EQ(Years(globos), years);
        EXPECT_TRUE(ShowsTheDisconnectNotice(globos));
        EXPECT_EQ(heardSince, 0) << "what the closed connection still held";

        globos.Do([&] {
            using enum Pause::PauseCause;
            // Releases each of the four ordinary causes. The game must stay paused all the same,
            // so the disconnection needs a hold of its own that nothing else lifts.
            for (const auto cause : {Manual, System, Voting, IslandEvent}) {
                globos.Find<Pause::PauseCauses>()->Release(cause);
            }
        });
        EXPECT_TRUE(IsPaused(globos)) << "whatever else lets go";
        evening.Leave(1, {"Disconnect/MainMenu"});
    }
}

TEST(Session, WhenTheHostVanishesTheOthersAreToldWithinElevenSeconds) {
    Evening evening({.Players = 3, .Spectators = 1});
    evening.Begin();
    const double vanished = evening.Now();
    // The line goes dead without a goodbye, so the others can tell only from the silence.
    evening.Host().Line().SetCutOff(true);
    evening.AwaitWords({1, 2, 3}, "Cut off");
    EXPECT_LT(evening.Now() - vanished, 11);
    for (const int guest : {1, 2, 3}) evening.Leave(guest, {"Disconnect/MainMenu"});
}

TEST(Session, NothingIsLostOnAHostPlayerOrSpectatorThatLoadsSlowly) {
    // The host, the other player and the spectator are slow in turn.
    for (const int slow : {0, 1, 2}) {
        SCOPED_TRACE(slow);
        TestTable table({.Players = 2, .Spectators = 1});
        table.At(slow).GetRuntime().Use<SceneManager>().SetLoadSeconds(6);
        // Runs after each step and lets a player choose as soon as its own game has loaded, even
        // while the slow device is still loading. What is sent that early must still reach the
        // slow one. The spectator is not in the list, for it has nothing to choose.
        const Subscription hurry = table.Stepped.Subscribe([&] {
            for (const int i : {0, 1}) {
                if (table.At(i).IsIn(Id::Game) && !table.At(i).IsHandBusy())
                    table.At(i).Press("Banner/Choose");
            }
        });
        table.StartGame();
        EXPECT_THAT(table.FindMismatches(), testing::IsEmpty());
    }
}

TEST(Session, OfTwoWhoAskForOneClanTheSecondChoosesAgain) {
    Evening evening({.Players = 2});
    evening.Gather();
    // The delay lets the host's choice come first, while the guest still sees the clan as free and
    // asks for it too.
    evening.At(1).Line().SetDelay(Milliseconds(500));
    for (const int player : {0, 1}) evening.Choose(player, "Vertis");
    evening.AwaitWords({0}, "still choosing: 1");
    evening.AwaitWords({1}, "Lead this clan");
    // The refused choice must not stay selected; the guest has to highlight a clan again.
    EXPECT_FALSE(evening.At(1).CanPress("Banner/Choose"));

    evening.Choose(1, "Tellis");
    evening.Press(evening.At(1), "MenuButtons/Pause");
    // The message names the clan of the one who paused, which proves on both devices that the
    // second choice was accepted.
    evening.AwaitWords({0, 1}, "The Tellis have paused");
}

TEST(Session, TheCameraVisitsTheHighlightedClanAndThenFliesToTheStartingView) {
    Evening evening(Options{});
    // Waits for the flight to end, then allows the camera a distance of 0.01 from the view's
    // marker in the scene.
    const auto expectView = [&](const std::string& view) {
        evening.StepSeconds(4);
        SceneObject& scene = evening.Host().GetRuntime().Use<SceneManager>().Find("game")->Root();
        EXPECT_LT(glm::distance(evening.Host().Find<Camera>()->Owner().Position(),
                                scene.Find("ClanSelection/Views/" + view)->Position()),
                  0.01f)
            << view;
    };
    evening.Gather();
    evening.Press(evening.Host(), "Clans/Tellis");
    // Follows the first choice at once, so the camera has to change its goal on the way.
    evening.Press(evening.Host(), "Clans/Novatars");
    expectView("Novatars");
    evening.Press(evening.Host(), "Banner/Choose");
    expectView("Start");

    // Kept as a reference, so that it also shows the value after the game has been left. A default
    // RenderSettings supplies the distance to compare with.
    const float& shadowDistance = evening.Host().GetRuntime().Use<RenderSettings>().ShadowDistance;
    EXPECT_LT(shadowDistance, RenderSettings().ShadowDistance);
    evening.Quit(0);
    // The game shortens a setting that outlives its scene, so leaving has to put it back for the
    // menu.
    EXPECT_EQ(shadowDistance, RenderSettings().ShadowDistance);
}

TEST(Session, ResumingClosesTheTutorialThatPausedTheGame) {
    Evening evening({.Players = 2});
    evening.Begin();
    evening.Press(evening.At(1), "Help");
    evening.Press(evening.Host(), "Resume");
    // The button can be pressed again only when the tutorial no longer covers it, though the guest
    // itself did nothing to close it.
    evening.Await("the island", {1}, [](Device& device) { return device.CanPress("Help"); });
}

} // namespace
} // namespace Vornhal::Playtest
