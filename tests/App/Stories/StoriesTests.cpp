/*
 * Plays the island events' stories on a table of several devices and checks that each one ends
 * with its screen open and the island as it was. Theatre does the staging: PassOnly sets the
 * votes, Start forces one event on the host, WaitForTheScreen steps until every device shows its
 * screen, and PlayToTheCurtain plays on until the story is gone. The calls belong in that order,
 * since votes decide whether a story is played. Further tests compare the story scripts with the
 * units and the guide, and break or interrupt stories on purpose.
 */
#include "App/Game/GameSceneBehaviour.h"
#include "Engine/Flow/UnitRegistry.h"
#include "Engine/Graphics/Light.h"
#include "Foundation/ViewUtilities/CameraShake.h"
#include "Island/Stories/StoryScenePlayer.h"
#include "Island/Villagers/VillagerView.h"
#include "Rules/Abilities/AbilitiesProvider.h"
#include "Rules/Events/HostIslandEventsController.h"
#include "Rules/Game/HostGameController.h"
#include "Screens/Events/IslandEventView.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

using IslandEvents::HostIslandEventsController;
using IslandEvents::IslandEvent;
using Id = ApplicationSceneId;

/// A running game whose clock stands still, so that nothing happens but the event asked for.
class Theatre : public TestTable {
public:
    // The game is started first, because the cheat and the clocks are looked up in it. Godmode is
    // set on the host alone, but the time scale on each device.
    explicit Theatre(Options options) : TestTable(std::move(options)) {
        StartGame();
        Host().Find<Cheats::IGodmodeCheatProvider>()->SetGodmode(true);
        for (Device& device : Devices()) device.Find<Network::IslandTimeCounter>()->SetTimeScale(0);
    }

    // The event is chosen and started within one call on the host, so no frame can pass in
    // between. The id must exist, as the result of Find is dereferenced unchecked. The half second
    // of steps is part of any time measured around this call.
    const IslandEvent& Start(int eventId) {
        auto& events = *Host().Find<HostIslandEventsController>();
        Host().Do([&] {
            events.SetNextEventCheat(eventId);
            events.StartIslandEvent();
        });
        StepSeconds(0.5f);
        return *Host().Find<IslandEvents::IslandEventCollection>()->Find(eventId);
    }

    // Replaces the host's active votes with the one given, or with none for nullopt. Earlier votes
    // are cleared, so each playing sees the effect of one vote by itself.
    void PassOnly(std::optional<int> voteId) {
        auto& passed = Host().Find<Votes::VotesStorage>()->Value()->ActiveVotes();
        Host().Do([&] {
            passed.Clear();
            if (voteId) passed.Add(*voteId);
        });
        StepSeconds(0.2f);
    }

    bool Everywhere(const std::function<bool(Device&)>& holds) {
        return std::ranges::all_of(Devices(), holds);
    }

    void WaitForTheScreen(float maxSeconds) {
        StepUntil(
            "the event's screen",
            [this] {
                return Everywhere([](Device& device) {
                    return device.Find<IslandEvents::IslandEventView>()->Owner().IsActive();
                });
            },
            maxSeconds);
    }

    // A Round seeded with 1 plays for the players meanwhile. The story's scene must be gone and
    // the pause lifted on all devices at the same moment. If the story was never loaded, only the
    // pause is waited for.
    void PlayToTheCurtain(const std::string& story) {
        Round(*this, 1).PlayUntil([&] {
            return Everywhere([&](Device& device) {
                return !device.GetRuntime().Use<SceneManager>().Find(story) &&
                       !device.Find<GamePause>()->IsPaused();
            });
        });
    }
};

/// The characters who are meant to stay on the island after one playing.
int SettlersOf(const IslandEvent& event) {
    // A story not named here counts as 0, so anyone it leaves behind fails the test. A new story
    // with settlers needs its own case.
    return event.EventScene == "stories/boats-at-dawn" ? 4
           : event.EventScene == "stories/robots"      ? 2
                                                       : 0;
}

// The settlers are the total over all playings in this game so far, not those of the last story.
void ExpectNothingLeftBehind(Device& device, int settlers) {
    EXPECT_EQ(device.Find<Light>()->Intensity(), 1);
    EXPECT_EQ(device.Find<Light>()->GetColor(), Color::WHITE);
    EXPECT_FALSE(device.Find<CameraShake>()->IsShaking());
    for (const AbilityId ability : Abilities::ALL_ABILITIES) {
        EXPECT_FALSE(device.Find<Abilities::AbilitiesProvider>()->IsAbilityBlocked(ability));
    }
    for (const auto& villager : device.Find<Villagers::VillagersStorage>()->Entities()) {
        EXPECT_FALSE(villager->IsBusy());
        EXPECT_FALSE(villager->HasAlternativeSkin());
    }
    EXPECT_EQ(std::ssize(device.Find<Villagers::CharactersStorage>()->Entities()), settlers);
}

class Story : public testing::TestWithParam<int> {};

// The first playing has no vote, and then comes one for each vote subject with a modifier for this
// event. All share one game, so whatever a playing leaves behind also shows in those after it.
TEST_P(Story, PlaysOnEveryDeviceWithAndWithoutEachVoteThatChangesIt) {
    Theatre theatre({.Players = 2, .Spectators = 1});
    Device& host = theatre.Host();
    std::vector<std::optional<int>> votes{std::nullopt};
    for (const auto& subject : host.Find<Votes::VoteSubjectContainer>()->GetAllVoteSubjects()) {
        // Any count above zero will do, so a subject with several modifiers for the same event is
        // still tried once.
        if (std::ranges::count(subject.EventsModifiers, GetParam(),
                               &Votes::EventModifier::EventId)) {
            votes.push_back(subject.Id);
        }
    }

    int settlers = 0;
    for (const auto& vote : votes) {
        SCOPED_TRACE(fmt::format("with vote {}", vote.value_or(0)));
        theatre.PassOnly(vote);
        const double start = theatre.Now();
        const IslandEvent& event = theatre.Start(GetParam());
        const bool isPlayed = host.Find<Stories::StoryScenePlayer>()->IsPlaying(event.EventScene);
        // Without a vote the story has to play. A vote may cancel it, and then the event goes on
        // to its screen alone.
        ASSERT_TRUE(isPlayed || vote);

        theatre.WaitForTheScreen(25);
        // A story must hold the screen back for at least 10 seconds, and without one the screen
        // must come sooner. A screen after 12 seconds passes if the story was played and fails if
        // it was not.
        EXPECT_EQ(theatre.Now() - start >= 10, isPlayed) << theatre.Now() - start;
        theatre.PlayToTheCurtain(event.EventScene);
        theatre.StepSeconds(20); // The last visitors take their time to leave.

        // Settlers add up: if boats-at-dawn is played twice, 8 characters are expected after the
        // second time. A cancelled story adds none.
        settlers += isPlayed ? SettlersOf(event) : 0;
        EXPECT_THAT(theatre.FindMismatches(), testing::IsEmpty());
        for (Device& device : theatre.Devices()) ExpectNothingLeftBehind(device, settlers);
    }
}

// The range leaves out its end, so events 1 to 18 are played.
INSTANTIATE_TEST_SUITE_P(Events, Story, testing::Range(1, 19), testing::PrintToStringParamName());

TEST(Stories, EveryEventIsPlayedAboveAndEveryUnitIsUsedAndDocumented) {
    TestTable table(Options{});
    Device& device = table.Host();
    // Fails once an event 19 exists, as a reminder to widen the range above.
    EXPECT_EQ(device.Find<IslandEvents::IslandEventCollection>()->Find(19), nullptr);

    const Assets& assets = device.GetRuntime().Use<Assets>();
    std::string scripts;
    for (const std::string& path : assets.List("stories", ".yaml"))
        scripts += assets.ReadText(path);
    const std::string guide = assets.ReadText("../docs/authoring.md");
    for (const auto& unit : device.GetRuntime().Use<Flows::UnitRegistry>().Entries()) {
        // The word boundaries keep a unit from counting as used when its name is only part of a
        // longer word.
        EXPECT_THAT(scripts, testing::ContainsRegex(fmt::format("\\b{}\\b", unit.Name)))
            << unit.Name;
        const auto row = guide.find(fmt::format("| `{}` | {} |", unit.Name, unit.Title));
        // The test has to stop here, because substr below throws when it starts at npos.
        ASSERT_NE(row, guide.npos) << unit.Name;
        const auto instance = unit.Make();
        for (const Flows::Port* port : instance->Ports()) {
            // The guide is cut at the end of the row, so a port described for another unit does
            // not count.
            EXPECT_THAT(guide.substr(row, guide.find('\n', row) - row),
                        testing::HasSubstr(port->Key()));
        }
    }
}

TEST(Stories, OneThatCannotLoadOrStumblesStillOpensItsScreen) {
    Theatre theatre(Options{});
    // Unlike the other script, this one gets through loading and fails while it runs, after it has
    // already changed the villagers. The checks at the end show whether that is undone.
    const std::string stumble = R"(flows: [StartStory: [
        SetVillagersEventState: { Villagers: { SelectAllClanVillagers: { Clans: Admins, All: true } } },
        PausableWait: 1,
        SpawnProp: { PropType: Shack, Transform: . }]])";
    for (const std::string& script : {std::string("flows: [StartStory: [Improvise]]"), stumble}) {
        // The script takes the place of the raid's own, which event 1 plays.
        theatre.Host().GetRuntime().Use<Assets>().Define("stories/raid", script);
        const IslandEvent& event = theatre.Start(1);
        theatre.WaitForTheScreen(2);
        theatre.PlayToTheCurtain(event.EventScene);

        // Each script must log exactly one error, and that error must name the file.
        EXPECT_THAT(theatre.Host().TakeLog(LogLevel::Error),
                    testing::ElementsAre(testing::HasSubstr("stories/raid.yaml:")));
        ExpectNothingLeftBehind(theatre.Host(), 0);
    }
}

TEST(Stories, ThePlayersMayPauseLeaveOrLoseInTheMiddleOfOne) {
    constexpr int RAID = 1, EARTHQUAKE = 8, FAIR_SHARES = 10;
    Theatre theatre({.Players = 3});
    Device& host = theatre.Host();
    // Takes one device out of the running game to the main menu. The shake is checked each time
    // because a player may leave in the middle of the earthquake.
    const auto quit = [&](Device& device) {
        device.Do(
            [] { Use<SceneManager>().FindComponent<App::GameSceneBehaviour>()->GoToMainMenu(); });
        theatre.StepUntil("the main menu", [&] { return device.IsIn(Id::MainMenu); });
        EXPECT_FALSE(device.Find<CameraShake>()->IsShaking());
    };

    theatre.Start(RAID);
    theatre.StepSeconds(6);
    // With one player suspended, the host must still be unable to continue after 30 seconds. Once
    // that player is back, the story has to reach its screen within 15.
    theatre.At(1).GetRuntime().SetSuspended(true);
    theatre.StepSeconds(30);
    EXPECT_FALSE(host.CanPress("ContinueEvent"));
    theatre.At(1).GetRuntime().SetSuspended(false);
    theatre.WaitForTheScreen(15);
    theatre.PlayToTheCurtain("stories/raid");

    theatre.Start(EARTHQUAKE);
    theatre.StepSeconds(4);
    // A guest leaves first and then the host, while the story is still running. The last player
    // stays for another 20 seconds before leaving too.
    quit(theatre.At(2));
    quit(host);
    theatre.StepSeconds(20);
    quit(theatre.At(1));

    // Everyone has left the first game, so losing needs a new one.
    Theatre next(Options{});
    next.Start(FAIR_SHARES);
    next.StepSeconds(4);
    // The constructor switched godmode on. It has to go before the resources are cut, or the loss
    // might not count.
    next.Host().Find<Cheats::IGodmodeCheatProvider>()->SetGodmode(false);
    next.Host().Do([&] {
        next.Host().Find<IslandResources::HostResourcesController>()->ModifyResource(
            ClanType::Vertis, -100);
    });
    EXPECT_TRUE(Round(next, 1).Finish().IsClean());
}

} // namespace
} // namespace Vornhal::Playtest
