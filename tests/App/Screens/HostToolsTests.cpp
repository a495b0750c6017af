/*
 * Drives simulated devices through the console, the popups and the clan selection, and judges them
 * by what can be pressed, shown or read from their components. Each test builds a TestTable of its
 * own, presses controls through it and steps its clock so that the app can react before the next
 * check. Requests and clicks that leave no trace on the screen are caught by subscriptions, which
 * append to a local vector that the test then compares.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "Engine/Platform/Desktop.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Ui.h"
#include "Foundation/ViewUtilities/LookAtCamera.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Rules/Events/IslandEventCollectionEntity.h"
#include "Rules/Votes/HostVotesController.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Reads the whole file at once; a file that cannot be opened gives an empty string, so the
// HasSubstr check on it then fails instead of crashing.
std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(HostTools, TheConsoleStartsAVotingAndAnEventOutOfTurnAndHandsOverTheLog) {
    Options options;
    options.DataFolder = fmt::format("{}vornhal-tools-{}", testing::TempDir(), getpid());
    // Process ids get reused, so an earlier run that stopped halfway may have left a folder of
    // this name.
    std::filesystem::remove_all(options.DataFolder);
    TestTable table(options);
    table.StartGame();
    Device& host = table.Host();
    std::vector<std::string> opened;
    const Subscription opening = host.Do([&] {
        return Use<Desktop>().OpenRequested.Subscribe(
            [&](const std::string& file) { opened.push_back(file); });
    });

    table.Press(host, "OpenConsole");
    table.Press(host, "OpenLog");
    // This has to be an ASSERT, because the checks that follow read opened[0].
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(std::filesystem::path(opened[0]).parent_path(),
              std::filesystem::absolute(options.DataFolder));
    EXPECT_THAT(Read(opened[0]), HasSubstr("Entered the scene Game"));

    // Two bonus subjects on top of four would be more than the voting screen can show.
    host.Do([&] { host.Find<Votes::HostVotesController>()->AddBonusVotes(2); });
    table.Press(host, "StartVoting");
    table.Press(host, "StartEvent");
    table.Press(host, "CloseConsole");
    auto& votes = *host.Find<Votes::VotesStorage>()->Value();
    EXPECT_TRUE(votes.IsVotingActive());
    // Four subjects and two bonus ones would make six, and the voting stops at five.
    EXPECT_EQ(votes.CurrentVotes().Items().size(), 5);

    // The event waits for the voting, and still comes before any planned one could.
    Round round(table, options.Seed);
    round.PlayUntil(
        [&] { return host.Find<IslandEvents::IslandEventsStorage>()->Value()->Current(); });
    // Less than one year on the clock shows that the event came from the console's request and not
    // from the plan.
    EXPECT_LT(host.Find<Network::IslandTimeCounter>()->YearsProgress(), 1);
    std::filesystem::remove_all(options.DataFolder);
}

TEST(HostTools, WithoutADataFolderThereIsNoLogToHandOver) {
    TestTable table{Options()};
    table.StartGame();
    table.Press(table.Host(), "OpenConsole");
    EXPECT_TRUE(table.Host().CanPress("StartVoting"));
    EXPECT_FALSE(table.Host().CanPress("OpenLog"));
}

TEST(Popups, ATapBesideTheWindowPressesItsWayBack) {
    TestTable table{Options()};
    table.StartGame();
    Device& host = table.Host();
    std::vector<std::string> pressed;
    const Subscription pressing = host.Do([&] {
        return Use<Ui>().ControlClicked.Subscribe(
            [&](const Control& control) { pressed.push_back(control.Owner().Name()); });
    });
    const std::pair<const char*, const char*> POPUPS[] = {{"OpenOptions", "Options/Close"},
                                                          {"Ability", "CloseAbilities"}};
    for (const auto& [opener, wayBack] : POPUPS) {
        table.Press(host, opener);
        table.StepSeconds(0.5f);
        // Without this check a popup that did not open would pass the later one, which expects its
        // way back to be gone.
        ASSERT_TRUE(host.CanPress(wayBack)) << opener;
        // Drops the click on the opener, so that the list holds just what the tap beside the
        // window causes.
        pressed.clear();

        host.Tap({8, 8});
        table.StepSeconds(0.5f);
        EXPECT_FALSE(host.CanPress(wayBack)) << opener;
        // A click reports the control's bare name, so the path is cut after its last slash:
        // "Options/Close" gives "Close". "CloseAbilities" has no slash; rfind then returns npos,
        // adding 1 wraps to 0, and the whole name stays.
        EXPECT_THAT(pressed, ElementsAre(std::string_view(wayBack).substr(
                                 std::string_view(wayBack).rfind('/') + 1)));
    }
}

TEST(ClanSelection, ThePeopleBesideTheSignsTurnToTheCamera) {
    TestTable table{Options()};
    Device& host = table.Host();
    table.Gather();
    // Returns the largest angle in degrees between where a person faces and where the camera
    // stands, so one person turned away is enough to fail the test.
    const auto awayFromTheCamera = [&] {
        return host.Do([&] {
            const Scene& game = *Use<SceneManager>().Find("game");
            const Vector3 eye = host.Find<Camera>()->Owner().Position();
            float worst = 0;
            int people = 0;
            for (const LookAtCamera* person : game.Root()
                                                  .Find("ClanSelection/Welcome")
                                                  ->GetComponentsInChildren<LookAtCamera>()) {
                const Vector3 here = person->Owner().Position();
                // The height is left out on both ends, so a camera high above the people does not
                // count as an angle; only their turn to the side does.
                const Vector3 towards = glm::normalize(Vector3(eye.x - here.x, 0, eye.z - here.z));
                const float cosine = glm::dot(person->Owner().Forward(), towards);
                // Rounding can push the dot product of two unit vectors slightly above 1, where
                // acos gives NaN. std::max would then keep the old worst value and the person
                // would go unmeasured.
                worst = std::max(worst, glm::degrees(std::acos(std::min(cosine, 1.f))));
                ++people;
            }
            // With nobody found the worst angle would stay 0 and pass, so the number of people is
            // checked too.
            EXPECT_EQ(people, 10);
            return worst;
        });
    };
    for (const char* clan : {"Clans/Tellis", "Clans/Globos"}) {
        table.Press(host, clan);
        // Gives the camera time to reach the clan's view before the angles are measured.
        table.StepSeconds(4);
        EXPECT_LT(awayFromTheCamera(), 11) << clan;
    }
}

} // namespace
} // namespace Vornhal::Playtest
