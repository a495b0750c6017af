/*
 * Starts the built game as a separate process and judges it by its exit status and its printed
 * output. The Program fixture gives each run a data folder that is removed afterwards. For the
 * mouse test a simulated device first plays the same way to the island and records where it
 * pressed; those points are then clicked in the real window on a virtual display. That works as
 * long as the rehearsal and the real run begin with the same preferences.
 */
#include <sys/wait.h>

#include "Engine/Core/Preferences.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

using testing::HasSubstr;

// The inner quotes are for the shell, so that a source folder with a space in its path stays one
// word.
constexpr auto PRIVATE_NETWORK = "'" SOURCE_DIR "/scripts/private-network'";

/// Runs the real program, with a data folder of its own.
class Program : public testing::Test {
protected:
    // Runs after a failed or skipped test too, so no folder is left behind.
    ~Program() override { std::filesystem::remove_all(_home); }

    /// Returns the exit status, and keeps all that was printed.
    int Execute(const std::string& command) {
        _output.clear();
        FILE* pipe =
            popen(fmt::format("XDG_DATA_HOME='{}' {} 2>&1", _home.string(), command).c_str(), "r");
        // The letter is an int because EOF has to differ from every char. Reading to the end
        // before pclose also keeps a talkative command from blocking on a full pipe.
        for (int letter; (letter = std::fgetc(pipe)) != EOF;) _output += char(letter);
        const int status = pclose(pipe);
        // A status lies between 0 and 255, so -1 stands apart for a command shell that was ended
        // by a signal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::filesystem::path _home =
        testing::TempDir() + fmt::format("vornhal-home-{}", getpid());
    std::string _output;
};

/// Plays a simulated device to the island, and notes where it pressed as steps for click-through.
std::string RehearseClicks() {
    constexpr std::pair<const char*, const char*> STEPS[] = {
        {"Play", "Entered the scene Lobby"},
        {"Join", "starting a host"},
        {"Start", "Entered the scene Game"},
        {"Banner/Choose", "The clans are assigned"}};
    TestTable table(Options{});
    Device& device = table.Host();
    device.GetRuntime().GetPreferences().Set("TUTORIAL", 0);
    std::string clicks;
    for (const auto& step : STEPS) {
        table.StepUntil(step.first, [&] { return device.CanPress(step.first); });
        // Taken before the press, since the control may leave the screen with it.
        const Vector2 point = device.PressPoints(step.first).front();
        // The layout counts y from the bottom and the mouse from the top: with a height of 720, a
        // point at y 100 is clicked at 620. The words are quoted because they contain spaces.
        clicks += fmt::format(" {:.0f} {:.0f} '{}'", point.x, table.GetOptions().Size.y - point.y,
                              step.second);
        table.Press(device, step.first);
    }
    return clicks;
}

TEST_F(Program, AnswersHelpAndVersion) {
    EXPECT_EQ(Execute("'" GAME_PROGRAM "' --help"), 0);
    EXPECT_THAT(_output, HasSubstr("--verbose"));
    EXPECT_EQ(Execute("'" GAME_PROGRAM "' --version"), 0);
    // The pattern has to match the whole output, so a stray line before or after the version
    // fails.
    EXPECT_THAT(_output, testing::MatchesRegex("Vornhal [0-9.]+\n"));
}

TEST_F(Program, FailsWithOneSentenceWithoutADisplay) {
    // All the ways to find a display are taken away. A program that hangs is stopped after 60
    // seconds, and timeout then exits with 124, which is not EXIT_FAILURE.
    EXPECT_EQ(Execute("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                      "XDG_RUNTIME_DIR=/nonexistent timeout 60 '" GAME_PROGRAM "'"),
              EXIT_FAILURE);
    // Errors are printed into the same output, so this allows one line with a full stop at its end
    // and nothing else.
    EXPECT_THAT(_output, testing::MatchesRegex("[^\n]+\\.\n"));
}

TEST_F(Program, ReachesTheIslandByRealMouseClicks) {
    // One command probes for everything at once: it fails if the private network cannot be set up
    // or if either tool is absent.
    if (Execute(fmt::format("{} which xvfb-run xdotool", PRIVATE_NETWORK)) != 0) {
        // Where this variable is set, absent tools fail the test, so it cannot be skipped
        // unnoticed.
        ASSERT_FALSE(std::getenv("VORNHAL_REQUIRE_NAMESPACES")) << _output;
        GTEST_SKIP() << "This needs network namespaces, Xvfb and xdotool";
    }
    // Execute points XDG_DATA_HOME at this home, so the preferences must be on disk here before
    // the program starts. RehearseClicks sets the same value, which keeps both on the same path.
    std::filesystem::create_directories(_home / "vornhal");
    PreferenceStore preferences(_home / "vornhal/preferences.json");
    preferences.Set("TUTORIAL", 0);
    preferences.Save();

    EXPECT_EQ(
        Execute(fmt::format(
            "{} xvfb-run -a -s '-screen 0 1280x720x24' '{}/tests/App/Shell/click-through' '{}' {}",
            PRIVATE_NETWORK, SOURCE_DIR, GAME_PROGRAM, RehearseClicks())),
        0)
        << _output;
    // An error in the log counts even if the program reached the island and ended well.
    EXPECT_THAT(_output, testing::Not(HasSubstr("Error: ")));
}

} // namespace
} // namespace Vornhal::Playtest
