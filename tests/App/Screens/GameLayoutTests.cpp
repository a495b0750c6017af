/*
 * Leads a host and a spectator through the game's screens and has LayoutInspector report layout
 * faults at each stop. The host's tours share one table and build on each other: each starts on
 * the screen where the one before it stopped, so their order matters. Where play alone would not
 * bring up every text, a tour puts the data into the live views itself. The spectator's test
 * instead lets a round run on and inspects screens as they appear. Both run for each pairing of
 * screen size and language.
 */
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Ui.h"
#include "Rules/Events/IslandEventCollection.h"
#include "Screens/Events/EventModificationView.h"
#include "Screens/Events/IslandEventView.h"
#include "Screens/Glossary/GlossaryView.h"
#include "Screens/Votes/VoteBars.h"
#include "Screens/Votes/VoteDetailView.h"
#include "Screens/Votes/VoteModifiersInfo.h"
#include "Screens/Votes/VotesView.h"
#include "Support/App/LayoutInspector.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

using Layout = testing::TestWithParam<std::tuple<Vector2, const char*>>;

// Fills in what the parameter decides and leaves the caller's other options alone. The tuple holds
// the size first and the language second, in the order in which the values are combined at the
// end.
Options At(const Layout::ParamType& param, Options options) {
    options.Language = std::get<1>(param);
    options.Size = std::get<0>(param);
    options.IsHighQuality = LayoutInspector::KeepsPictures();
    return options;
}

/// A component of the game scene, also of an object that is not shown.
template <class T>
T& InGame(Device& device) {
    // Neither the scene nor the component is checked for null, so call this only once the game
    // scene is loaded.
    return *device.Do(
        [] { return Use<SceneManager>().Find("game")->Root().GetComponentInChildren<T>(); });
}

bool IsShown(Device& device, const Component& component) {
    return device.Do([&] { return component.Owner().IsActiveInHierarchy(); });
}

/// Takes a host through every screen of a game, with every text that the data has for it.
class GameLayout : public Layout {
protected:
    // Time passes before the inspection so that transitions can settle; callers that merely swap a
    // text pass 0. Faults are expected, not asserted, to be empty, so one bad screen does not end
    // the tour.
    void Inspect(std::string_view screen, float afterSeconds = 0.5f) {
        _table.StepSeconds(afterSeconds);
        EXPECT_THAT(_inspector.Faults(_host, screen), testing::IsEmpty()) << screen;
    }

    void Visit(const char* control) {
        _table.Press(_host, control);
        Inspect(control);
    }

    void TourTheTutorial(std::string_view where) {
        _table.StepUntil("the tutorial", [&] { return _host.CanPress("NextSlide"); });
        Inspect(fmt::format("the first slide {}", where));
        // Counting starts at 2 because the first slide is already inspected. With three slides
        // this presses NextSlide twice, inspects slides 2 and 3, and ends when the control can no
        // longer be pressed.
        for (int slide = 2; _host.CanPress("NextSlide"); ++slide) {
            _table.Press(_host, "NextSlide");
            Inspect(fmt::format("slide {} {}", slide, where));
        }
    }

    void TourTheGlossary() {
        Visit("OpenGlossary");
        // Looks the view up afresh at each call and must itself be called inside Do, as its users
        // here are.
        const auto view = [] {
            const Scene& menu = *Use<SceneManager>().Find("main-menu");
            return menu.Root().GetComponentInChildren<Trivia::GlossaryView>();
        };
        const auto show = [&](const Trivia::GlossaryEntry* entry) {
            _host.Do([&] { view()->SetupWithEntry(entry); });
        };
        // No entry at all is how the view is told to show a locked one.
        show(nullptr);
        Inspect("a locked entry");
        auto& glossary = *_host.Find<Trivia::TriviaRepository>();
        for (const auto& entry : glossary.Entries()) {
            show(&entry);
            Inspect(entry.Id, 0);
        }
        _table.Press(_host, "Glossary/Close");

        // Every title in the list, one screenful after another.
        _host.Do([&] { glossary.UnlockAll(); });
        Visit("OpenGlossary");
        // The list looks again which entries are locked whenever it is shown anew.
        _host.Do([&] {
            SceneObject& book = view()->Owner();
            book.SetActive(false);
            book.SetActive(true);
        });
        constexpr int SCREENFULS = 8;
        // Runs through nine positions, from 1 down to 0 in steps of an eighth; screenful 2, for
        // example, gives 0.75. Without the cast, integer division would keep the list at 1 until
        // the last step.
        for (int screenful = 0; screenful <= SCREENFULS; ++screenful) {
            _host.Do([&] {
                const Scene& menu = *Use<SceneManager>().Find("main-menu");
                menu.Root()
                    .FindAtAnyDepth("Index/Entries")
                    ->RequireComponent<ScrollView>()
                    .SetVerticalPosition(1 - float(screenful) / SCREENFULS);
            });
            Inspect(fmt::format("the titles, screenful {}", screenful), 0.1f);
        }
        _table.Press(_host, "Glossary/Close");
        // Each event is new to the glossary again, and says so.
        _host.Do([&] {
            // The default entry keeps its key. It is recognised by its address, so the loop must
            // take entries by reference; a copy would never match.
            for (const auto& entry : glossary.Entries())
                if (&entry != &glossary.Default()) Preferences::DeleteKey("unlock_" + entry.Id);
        });
    }

    /// Shows each thing that can go wrong with a room in the lobby's own place for it.
    void ShowEachProblem(std::string_view where) {
        // The texts are written straight into the line, so no real network trouble has to be
        // provoked. The line is hidden again at the end to keep it out of later inspections.
        const auto& texts = *_host.Find<LocalizationManager>();
        const auto line = [&] {
            return Use<SceneManager>().Find("lobby")->Root().FindAtAnyDepth("Window/Problem");
        };
        for (const char* problem : {"lobby.unannounced", "lobby.problem.portTaken",
                                    "lobby.problem.noNetwork", "lobby.problem.other"}) {
            _host.Do([&] {
                line()->RequireComponent<Text>().SetText(texts.Localize(problem));
                line()->SetActive(true);
            });
            Inspect(fmt::format("{} {}", problem, where));
        }
        _host.Do([&] { line()->SetActive(false); });
    }

    void TourTheLobby() {
        _table.Press(_host, "Play");
        _table.StepUntil("the lobby", [&] { return _host.IsIn(ApplicationSceneId::Lobby); });
        Inspect("the lobby");
        ShowEachProblem("before a room");
        Visit("Join");
        // Joining takes its time, so the room is inspected once more when Start can be pressed.
        // Back then leaves it, since the test starts its game separately.
        _table.StepUntil("a room", [&] { return _host.CanPress("Start"); });
        Inspect("the host's room");
        ShowEachProblem("in a room");
        _table.Press(_host, "Back");
    }

    void TourTheHud() {
        Round(_table, 1).PlayToYear(0.2f);
        Inspect("the HUD");
        // Help opens the tutorial a second time, so the same tour serves both the menu and the
        // game.
        _table.Press(_host, "GameProgress/Help");
        TourTheTutorial("in the game");
        Visit("Ability");
        _table.Press(_host, "CloseAbilities");
    }

    void TourTheConsole() {
        Visit("OpenConsole");
        _table.Press(_host, "Console/Command");
        _host.Feed({TextEvent{"help"}, KeyEvent{Key::Enter}});
        Inspect("the console's help");
        // Pressed twice to inspect both states and to leave time as it was found.
        Visit("ToggleTime");
        Visit("ToggleTime");
        _table.Press(_host, "YearTime");
        // A text that is no number, to see how the console lays out a year time it cannot use.
        _host.Feed({TextEvent{"x"}, KeyEvent{Key::Enter}});
        Inspect("a year of no length");
        _table.Press(_host, "CloseConsole");
        Inspect("the console's time");
    }

    /// At either end the handle leaves the words "For" and "Against" free, and a finger beside the
    /// slider spends what a finger on it would at the same height.
    void PushTheFirstBar() {
        SceneObject& bar =
            *InGame<Votes::View::VotesView>(_host).Owner().Find("Subjects/Subject1/State/Spending");
        const auto rectOf = [&](const char* path) {
            return _host.Do([&] { return Box::Of(*bar.Find(path)).ScreenRect(); });
        };
        // The handle is tried at both extremes, where it comes closest to the words. Its rectangle
        // is read after a short step, so that the layout has followed the new points.
        for (const int points : {100, -100}) {
            _host.Do(
                [&] { bar.RequireComponent<Votes::View::VoteBarSlider>().AssignPoints(points); });
            const std::string where = fmt::format("a handle at {}", points);
            Inspect(where, 0.1f);
            const Rect handle = rectOf("Slider/Track/Travel/Handle");
            for (const char* words : {"Slider/Track/For", "Slider/Track/Against"})
                EXPECT_TRUE(handle.Intersection(rectOf(words)).IsEmpty())
                    << where << " on " << words;
        }

        const auto& slider = bar.Find("Slider")->RequireComponent<Slider>();
        const Vector2 nothing = _host.Do([&] { return slider.PointFor(0.5f); });
        const Vector2 beside = _host.PressPoints("Subject1/State/Spending/TouchBar").front();
        // Taps the middle first, which puts the slider back to nothing. Otherwise a tap that had
        // no effect would leave the previous points standing and the comparison would pass by
        // mistake.
        const auto pointsAfterTapping = [&](Vector2 place) {
            _host.Tap(nothing);
            _host.Tap(place);
            _table.StepSeconds(0.2f);
            return _host.Do([&] {
                return bar.Find("Slider/Track/Travel/Handle/Points")
                    ->RequireComponent<Text>()
                    .GetText();
            });
        };
        // None of these heights is the middle, so zero points would mean that the tap was missed.
        // The second tap keeps the height and takes its x from the touch bar beside the slider.
        for (const float height : {0.1f, 0.3f, 0.7f, 0.95f}) {
            const Vector2 on = _host.Do([&] { return slider.PointFor(height); });
            const std::string points = pointsAfterTapping(on);
            EXPECT_NE(points, "0") << height;
            EXPECT_EQ(pointsAfterTapping({beside.x, on.y}), points) << height;
        }
    }

    void TourTheLargestVoting() {
        _table.UseConsole({"resource vertis 8", "godmode true", "votes 14"});
        Round(_table, 1).PlayToYear(0.3f);
        _table.UseConsole({"votes 2 9 11 13 22"});
        Inspect("a subject");
        // One press for each of the five subjects that the command above put to the vote.
        for (int subject = 0; subject < 5; ++subject) {
            _table.Press(_host, "NextSubject");
            _table.StepSeconds(0.5f);
        }
        const Vector2 bar = _host.PressPoints("Spending/Slider").front();
        // Scales only the height on screen: a point at y = 300 is dragged to y = 360 with x
        // unchanged.
        _host.Drag(bar, bar * Vector2(1, 1.2f));
        Inspect("the voting");
        PushTheFirstBar();
        Visit("ShowLaws");
        _table.Press(_host, "CloseLaws");
        // Every law that the data has.
        auto& laws = InGame<Votes::View::VoteModifiersInfo>(_host);
        // The real laws are set aside while the screen is opened with the longer list, and put
        // back after closing so that the rest of the game goes on with its own.
        const std::vector<int> before = std::exchange(laws.ActiveVotes, {1, 3, 13, 14, 15});
        Visit("ShowLaws");
        _table.Press(_host, "CloseLaws");
        laws.ActiveVotes = before;
        // Goes through all subjects in the data, not just the five being voted on, by opening the
        // detail view directly.
        for (const auto& subject :
             _host.Find<Votes::VoteSubjectContainer>()->GetAllVoteSubjects()) {
            _host.Do(
                [&] { _host.Find<Votes::View::VoteDetailView>()->ShowVoteDetail(subject.Id); });
            // Each opening fades the screen in anew.
            Inspect(subject.LocId);
        }
        _table.Press(_host, "NextSubject");
        Visit("SubmitVotes");
        // Inspected twice: Visit looks half a second after the press, and this looks again three
        // seconds later, when the results have had time to unfold.
        Inspect("the results", 3);
        // With the villagers' votes too, the sixth bar, in shares both even and lopsided.
        const std::vector<Network::VotingResultData> everyone = {
            {{300, 1, 1, 1, 1, 1}, {2, -2, 1, -1, 0, 0}},
            {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
            {{-100, -100, -100, -100, -100, -250}, {-2, -2, -2, -2, -2, 0}},
            {{1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 0}},
            {{120, -80, 60, -40, 20, 180}, {2, -1, 1, -1, 1, 0}}};
        // Five rows for the five subjects, with six values in each list. The first row sets 300
        // against five ones and the second is all zeros, so a nearly one-sided and an empty result
        // are both laid out. InGame calls Do itself, so Do runs nested here.
        _host.Do([&] { InGame<Votes::View::VotesView>(_host).DisplayVotingResults(everyone); });
        Inspect("the results with the villagers' votes");
        _table.Press(_host, "SubmitVotes");
    }

    void TourTheEvents() {
        Round round(_table, 1);
        round.PlayUntil([&] { return _host.CanPress("EventPreview/Look"); });
        Inspect("a coming event");
        round.PlayUntil([&] { return _host.CanPress("ContinueEvent"); });
        Inspect("an event");
        SceneObject& screen = _host.Find<IslandEvents::IslandEventView>()->Owner();
        // The description of the event now on screen is borrowed to show the other event texts,
        // one after another, on the same card.
        auto& words = screen.Find("Card/Story/Page/Description")->RequireComponent<LocalizeThis>();
        const auto keys =
            _host.Do([&] { return _host.Find<LocalizationManager>()->LocalizationKeys(); });
        for (const std::string& key : keys) {
            // Keeps the keys that begin with "event" but drops those containing ".glossary", as
            // these are not shown on this card.
            if (!key.starts_with("event") || key.find(".glossary") != key.npos) continue;
            _host.Do([&] { words.Localize(key); });
            Inspect(key, 0);
        }
        auto& page = InGame<IslandEvents::EventModificationView>(_host);
        const auto& events = *_host.Find<IslandEvents::IslandEventCollection>();
        for (const auto& subject :
             _host.Find<Votes::VoteSubjectContainer>()->GetAllVoteSubjects()) {
            for (const Votes::EventModifier& modifier : subject.EventsModifiers) {
                // The event is dereferenced unchecked, so each modifier in the data must name an
                // event that the collection holds.
                _host.Do([&] { page.Show(modifier, *events.Find(modifier.EventId)); });
                Inspect(fmt::format("{} changes event {}", subject.LocId, modifier.EventId), 0);
            }
        }
        // The page was opened by hand, so it is closed by hand before play goes on. The tour ends
        // when OpenConsole can be pressed again, with the event out of the way.
        _host.Do([&] { page.Hide(); });
        round.PlayUntil([&] { return _host.CanPress("OpenConsole"); });
    }

    void TourTheEnd() {
        Round round(_table, 1);
        // Plays on until each control can be pressed, because the result and the chart arrive in
        // their own time.
        round.PlayUntil([&] { return _host.CanPress("ShowEnding"); });
        Inspect("the result");
        round.PlayUntil([&] { return _host.CanPress("ShowTable"); });
        Inspect("the chart of a whole game");
        Visit("ShowTable");
        Visit("ShowMoves");
    }

    // The order of these members matters: the host comes from the table and the inspector from the
    // host, and members are initialised in the order of their declaration.
    TestTable _table{At(GetParam(), {.IsNewcomer = true})};
    Device& _host = _table.Host();
    LayoutInspector _inspector{_host};
};

// The newcomer's tutorial covers the menu and has to be finished first. The tours after StartGame
// need a running game, and the years they play to only go forward, from 0.2 to 0.3.
TEST_P(GameLayout, NothingIsCutOffOrTooSmall) {
    TourTheTutorial("in the menu");
    TourTheGlossary();
    TourTheLobby();
    _table.StartGame();
    TourTheHud();
    TourTheConsole();
    TourTheLargestVoting();
    TourTheEvents();
    TourTheEnd();
}

/// Follows a spectator through a game.
class SpectatorLayout : public Layout {
protected:
    void Inspect(std::string_view screen, float afterSeconds = 0.5f) {
        // Lets time pass by playing the round, so that the game goes on while the spectator
        // watches. The end is computed once, when the lambda is made: from 12 seconds with the
        // default, play stops just after 12.5.
        _round.PlayUntil([end = _table.Now() + afterSeconds, this] { return _table.Now() > end; });
        EXPECT_THAT(_inspector.Faults(_spectator, screen), testing::IsEmpty()) << screen;
    }

    void PlayUntil(std::string_view screen, const std::function<bool()>& condition) {
        _round.PlayUntil(condition);
        Inspect(screen);
    }

    TestTable _table{At(GetParam(), {.Spectators = 1})};
    Device& _spectator = _table.At(1);
    Round _round{_table, 1};
    LayoutInspector _inspector{_spectator};
};

TEST_P(SpectatorLayout, NothingIsCutOffOrTooSmall) {
    PlayUntil("the island", [&] { return _spectator.CanPress("GameProgress/Help"); });
    _table.UseConsole({"godmode true", "votes 2 9 11 13 22"});
    // The views are fetched before they are shown, which InGame allows, so that the conditions
    // below can watch for them to appear.
    auto& details = InGame<Votes::View::VoteDetailView>(_spectator);
    const auto& page = details.Owner().Find("Card/Page")->RequireComponent<OpacityGroup>();
    // Being active is not enough, since the page fades in; full opacity means that the fade is
    // over.
    PlayUntil("a subject", [&] { return IsShown(_spectator, details) && page.Opacity() == 1; });
    auto& voting = InGame<Votes::View::VotesView>(_spectator);
    PlayUntil("the voting", [&] { return IsShown(_spectator, voting); });
    // The voting view stays the same for the results, so they are recognised by the first
    // subject's overview becoming active.
    PlayUntil("the results", [&] {
        return _spectator.Do([&] {
            return voting.Owner().Find("Subjects/Subject1/State/Overview")->IsActiveInHierarchy();
        });
    });
    auto& event = InGame<IslandEvents::IslandEventView>(_spectator);
    PlayUntil("an event", [&] { return IsShown(_spectator, event); });
    // The event must be gone before the win is forced, so that the result is not inspected with
    // the event still open.
    _round.PlayUntil([&] { return !IsShown(_spectator, event); });
    _table.UseConsole({"win tellis"});
    PlayUntil("the result", [&] { return _spectator.IsIn(ApplicationSceneId::GameEnd); });
    PlayUntil("the chart", [&] { return _spectator.CanPress("ShowTable"); });
}

// Three sizes times two languages make six runs of each suite.
const auto EVERY_SIZE_AND_LANGUAGE =
    testing::Combine(testing::Values(Vector2(1280, 720), Vector2(1024, 768), Vector2(854, 480)),
                     testing::Values("en", "de"));

std::string NameOf(const testing::TestParamInfo<Layout::ParamType>& test) {
    // Gives names such as en1280. The width alone is enough while no two sizes share it;
    // GoogleTest needs unique names, so another size of the same width would call for the height
    // too.
    return fmt::format("{}{}", std::get<1>(test.param), std::get<0>(test.param).x);
}

// With the prefix left empty, the test names start directly with the suite.
INSTANTIATE_TEST_SUITE_P(, GameLayout, EVERY_SIZE_AND_LANGUAGE, NameOf);
INSTANTIATE_TEST_SUITE_P(, SpectatorLayout, EVERY_SIZE_AND_LANGUAGE, NameOf);

} // namespace
} // namespace Vornhal::Playtest
