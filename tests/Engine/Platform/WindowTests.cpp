/*
 * Runs a real window on a private X server and works it from outside with xdotool, as a user
 * would. The display must exist before the window and outlive it, and its address travels through
 * the DISPLAY variable. The last test needs no window: it listens to what the desktop is asked to
 * open and checks which targets get through and in what form.
 */
#include <unistd.h>

#include <chrono>
#include <csignal>

#include <sys/wait.h>

#include "Engine/EngineTypes.h"
#include "Engine/Platform/Desktop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Ui/Button.h"
#include "Support/Engine/Hand.h"

namespace Vornhal {
namespace {

/// An X server of the test's own, which is this process's display while it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2] = {};
        EXPECT_EQ(pipe(ends), 0);
        const std::string writeEnd = std::to_string(ends[1]);
        // The child becomes the server and inherits the pipe. Given -displayfd, Xvfb picks a free
        // display number itself and writes it there with a line break once it is ready.
        if ((_server = fork()) == 0) {
            execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x720x24",
                   nullptr);
            // Reached if Xvfb could not be started. Unlike exit, this leaves out the exit handlers
            // and buffered output that the child copied from the test.
            _exit(EXIT_FAILURE);
        }
        // The parent must give up its own writing end, or the read below would wait forever if the
        // child died without writing.
        close(ends[1]);
        std::string name = ":";
        // Blocks until the server has answered, so the display can be used once this loop ends. An
        // answer of "99" and a line break gives ":99".
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), true);
    }

    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server;
};

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    TestRuntime runtime;
    EXPECT_THAT([&] { Window(runtime, "Test"); }, FailsWith("no display"));
    unsetenv("SDL_VIDEODRIVER");
}

TEST(Window, FollowsItsSizeAndTheMouseAtNoMoreThanSixtyFramesASecond) {
    // Declared first and so destroyed last, after the window and the runtime have let go of the
    // display.
    const VirtualDisplay display;
    TestRuntime runtime;
    RegisterEngineTypes(Use<TypeRegistry>());
    const Scene& scene = runtime.LoadScene(R"(
prefab: ui/canvas
children: [{ name: Corner, components: [Box: { anchor: TopRight, size: 100 }, Panel, Button] }]
)");
    Window window(runtime, "WindowTest");

    bool wasClicked = false;
    const Subscription clicks =
        At<Button>(scene, "Corner").Clicked.Subscribe([&] { wasClicked = true; });
    const Subscription script = runtime.On(FramePhase::Update, [&] {
        const auto run = [](const std::string& command) {
            EXPECT_EQ(std::system(("xdotool search --name WindowTest " + command).c_str()), 0);
        };
        if (Time::FrameCount() == 1) run("windowsize --sync 640 360");
        // In a window of 640 by 360 this point is 20 from the right and 20 from the top, inside
        // the 100-wide button in that corner. The click hits it if the layout has followed the new
        // size. %1 is the first window that xdotool's search found.
        if (Time::FrameCount() == 10) run("mousemove --window %1 620 20 click 1");
        if (Time::FrameCount() == 90) runtime.Quit();
    });
    const auto start = std::chrono::steady_clock::now();
    window.Run();

    // 88 frames at sixty a second come to 1,466 ms, slightly less than the 90 that were run. There
    // is no upper bound, so a slow machine does not fail.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(88 * 1000 / 60));
    EXPECT_EQ(runtime.ScreenSize.Value(), Vector2(640, 360));
    EXPECT_TRUE(wasClicked);
}

TEST(Desktop, PassesOnNothingThatCouldBeACommandOrAnOption) {
    TestRuntime runtime;
    std::vector<std::string> opened;
    const Subscription requests = Use<Desktop>().OpenRequested.Subscribe(
        [&](const std::string& target) { opened.push_back(target); });
    for (const char* url : {"--help", "file:///bin/sh", "https://example.org/a b"})
        Use<Desktop>().OpenUrl(url);
    Use<Desktop>().OpenFile("-log.html");

    // The web address arrives whole, space included, and the other two are refused with a warning
    // each. The file is passed as an absolute path, so its leading dash can no longer be read as
    // an option.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a b",
                                             std::filesystem::current_path() / "-log.html"));
    EXPECT_EQ(runtime.TakeWarnings("no web address"), 2);
}

} // namespace
} // namespace Vornhal
