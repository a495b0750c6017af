/*
 * Leads a guest from the splash through the lobby, the clan selection, a voting, the pauses and
 * every clan's ending, and has a LayoutInspector look for faults on each screen of interest. The
 * tours are one long walk: each starts on the screen where the one before it stopped, so neither
 * their order nor the last press of a tour can change alone. The host and the sleeper act just
 * where the guest needs someone to wait for or be interrupted by. The whole walk is repeated for
 * each combination of screen size and language.
 */
#include "Common/Clans/ClanSettings.h"
#include "Network/Session/ApplicationSession.h"
#include "Support/App/LayoutInspector.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

using Controls = std::initializer_list<const char*>;

/// Takes one guest through every screen around the game, with two others to interrupt it.
class ShellLayout : public testing::TestWithParam<std::tuple<Vector2, const char*>> {
protected:
    // Waits half a second first, so that a screen is judged after it has opened. The null default
    // stands for the guest, since a default argument cannot name a member.
    void Inspect(std::string_view screen, Device* device = nullptr) {
        _table.StepSeconds(0.5f);
        device = device ? device : &_guest;
        EXPECT_THAT(_inspector.Faults(*device, screen), testing::IsEmpty()) << screen;
    }

    // For steps that merely lead on; use Visit where the resulting screen should be inspected.
    void Press(Device& device, Controls controls) {
        for (const char* control : controls) _table.Press(device, control);
    }

    // Inspects after each press, and the control's name then stands for the screen in a failure
    // message.
    void Visit(Controls controls) {
        for (const char* control : controls) {
            _table.Press(_guest, control);
            Inspect(control);
        }
    }

    void TourTheMenu() {
        _guest.GetRuntime().GetPreferences().Set("TUTORIAL", 0);
        Inspect("the splash");
        Visit({"OpenOptions"});
        for (const char* dropdown : {"Options/Language", "Options/Quality"}) {
            Visit({dropdown});
            // A second press on the dropdown folds its list away before the next control is
            // needed.
            Press(_guest, {dropdown});
        }
        Visit({"Options/Close", "OpenCredits"});
        Press(_guest, {"Credits/Close"});
    }

    void TourTheLobby() {
        Visit({"Play", "Join", "Back"});
        // The host goes first and gets the room, so by the sleeper's turn the wait for "Start" is
        // met at once.
        for (Device* device : {&_host, &_sleeper}) {
            _table.EnterLobby(*device);
            Press(*device, {"Join"});
            _table.StepUntil("a room", [&] { return _host.CanPress("Start"); });
        }
        // Inspected before the guest joins, since the room looks different once it is full.
        Inspect("the host's room", &_host);
        Press(_guest, {"Play", "Spectate"});
        _table.StepUntil("the list of rooms", [&] { return _guest.CanPress("Room"); });
        Inspect("the list of rooms");
        Press(_guest, {"Rooms/Close", "Join"});
        _table.StepSeconds(3);
        Inspect("the room");
        Inspect("the full room", &_host);
        Press(_host, {"Start"});
    }

    void TourClanSelection() {
        // The guest ends on the Novatars and chooses them below, which leaves the Admins and the
        // Globos free for the other two.
        Visit({"Clans/Admins", "Clans/Globos", "Clans/Tellis", "Clans/Vertis", "Clans/Novatars",
               "Banner/Resource"});
        Press(_guest, {"About/Close"});
        Visit({"Banner/Choose"});
        Press(_host, {"Clans/Admins", "Banner/Choose"});
        Press(_sleeper, {"Clans/Globos", "Banner/Choose"});
    }

    /// The guest answers first, and waits for the others.
    void TourTheAwaitedVoting() {
        // The console button appears on the island, so this waits until the clan selection is
        // over.
        _table.StepUntil("the clock", [&] { return _host.CanPress("OpenConsole"); });
        _table.UseConsole({"votes 2 9 11"});
        for (Device* device : {&_guest, &_host, &_sleeper}) {
            // Three subjects need three page turns, and the half second between them lets each
            // page settle; a press during the fade would not count.
            for (int page = 0; page < 3; ++page) {
                Press(*device, {"NextSubject"});
                _table.StepSeconds(0.5f);
            }
            Press(*device, {"SubmitVotes"});
            // Only now are votes still missing. After the sleeper's answer the results follow and
            // this screen is gone.
            if (device == &_guest) Inspect("the awaited votes");
        }
        // The results have a button of the same name, so its return to the guest's screen means
        // that all votes are in.
        _table.StepUntil("the results", [&] { return _guest.CanPress("SubmitVotes"); });
        Press(_guest, {"SubmitVotes"});
        Inspect("the awaited confirmations");
        Press(_host, {"SubmitVotes"});
        Press(_sleeper, {"SubmitVotes"});
    }

    void TourTheInterruptions() {
        Visit({"MenuButtons/Pause", "ManualPause/OpenOptions", "Options/Leave"});
        Press(_guest, {"Stay", "Resume"});
        for (Device* device : {&_sleeper, &_host}) {
            device->GetRuntime().SetSuspended(true);
            Inspect("a suspension");
            // The host's view is inspected in the sleeper's turn alone, because in the other turn
            // the host itself is suspended.
            if (device == &_sleeper) Inspect("a suspension seen by the host", &_host);
            device->GetRuntime().SetSuspended(false);
        }
        // The sleeper leaves first, as the host's departure ends the session and leaves the guest
        // with nothing but the notice.
        for (Device* device : {&_sleeper, &_host}) {
            Press(*device, {"MenuButtons/OpenOptions", "Options/Leave", "Leaving/Quit"});
            Inspect("a departure");
        }
        Press(_guest, {"Disconnect/MainMenu"});
    }

    void TourTheResult(bool isWin, ClanType clan) {
        // While a switch is under way there is no current scene and a further switch is declined,
        // so the last one has to finish first.
        _table.StepUntil("a scene", [&] { return _guest.CurrentScene().has_value(); });
        _guest.Do([&] {
            // Reports a result directly instead of playing a game for it, then opens the end scene
            // that shows it.
            _guest.Find<Network::ApplicationSession>()->ReportGameResult(
                {isWin, clan}, GameStatistics(20, *_guest.Find<GameStatisticsSettings>()));
            _guest.Find<ApplicationSceneMachine>()->SwitchScene(ApplicationSceneId::GameEnd);
        });
        Inspect(
            fmt::format("{} {}", isWin ? "a victory of the" : "a defeat of the", ToString(clan)));
    }

    // Stands before the references and the inspector, because members are initialized in this
    // order and the others are made from it.
    TestTable _table{{.Players = 3,
                      .Language = std::get<1>(GetParam()),
                      .Size = std::get<0>(GetParam()),
                      .IsHighQuality = LayoutInspector::KeepsPictures()}};
    Device& _host = _table.Host();
    Device& _sleeper = _table.At(1);
    Device& _guest = _table.At(2);
    LayoutInspector _inspector{_guest};
};

TEST_P(ShellLayout, NothingIsCutOffOrTooSmall) {
    TourTheMenu();
    TourTheLobby();
    TourClanSelection();
    TourTheAwaitedVoting();
    TourTheInterruptions();
    for (const ClanType clan : ClanSettings::PlayableClans) {
        // Both endings are shown for each clan, since names and pictures of different size fill
        // the screen differently.
        for (const bool isWin : {true, false}) TourTheResult(isWin, clan);
    }
}

// Three sizes and two languages make six runs.
INSTANTIATE_TEST_SUITE_P(, ShellLayout,
                         testing::Combine(testing::Values(Vector2(1280, 720), Vector2(1024, 768),
                                                          Vector2(854, 480)),
                                          testing::Values("en", "de")),
                         [](const auto& test) {
                             // Gives names such as "en1280". GoogleTest wants names that are
                             // unique and made of letters, digits and underscores, so sizes must
                             // have different, whole widths.
                             return fmt::format("{}{}", std::get<1>(test.param),
                                                std::get<0>(test.param).x);
                         });

} // namespace
} // namespace Vornhal::Playtest
