/*
 * Starts the program from the command line. The options are parsed first, then Play sets up the
 * runtime, the window, the sound and the network transport, starts the application on them and
 * stays in the window's loop. A standard exception thrown on the way ends in main, which prints it
 * and returns a failure code.
 */
#include <CLI/CLI.hpp>

#include "App/Application.h"
#include "Engine/Images/Sprite.h"
#include "Engine/Net/Udp/UdpTransport.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Window.h"
#include "Engine/Sound/OpenAlOutput.h"

namespace Vornhal {
namespace {

constexpr int ICON_SIZE = 128;

/// An installed game has its assets beside it; any other uses those of the tree it was built from.
std::vector<std::filesystem::path> AssetFolders() {
    const auto installed = ProgramFolder() / INSTALLED_ASSETS;
    if (std::filesystem::is_directory(installed)) return {installed};
    return {SOURCE_DIR "/assets", BUILT_ASSETS};
}

void Play(bool isVerbose) {
    Runtime runtime({.AssetFolders = AssetFolders(),
                     .DataFolder = UserDataFolder(),
                     .LogListener = [isVerbose](LogLevel level, const std::string& text) {
                         // Without the verbose flag Info is dropped here, and the other levels
                         // still reach stderr.
                         if (level == LogLevel::Info && !isVerbose) return;
                         fmt::print(stderr, "{}: {}\n", ToString(level), text);
                     }});
    // Makes the runtime current for the code below. Locals are destroyed in reverse, so the window
    // goes before the scope, and the scope before the runtime.
    const Runtime::Scope scope(runtime);
    Window window(runtime, "Vornhal");
    window.SetIcon(*Sprite::Find("vornhal").Rasterize(ICON_SIZE, ICON_SIZE));
    // Sound is optional: without speakers no output is provided, and the start goes on.
    if (auto speakers = OpenAlOutput::OpenSpeakers()) runtime.Provide<IAudioOutput>(speakers);
    StartApplication(runtime, std::make_shared<UdpTransport>());
    window.Run();
}

} // namespace
} // namespace Vornhal

int main(int argc, char** argv) {
    CLI::App command("Vornhal: five clans, one island, and a lot to vote on.", "vornhal");
    command.set_version_flag("--version", "Vornhal " VERSION);
    bool isVerbose = false;
    command.add_flag("--verbose", isVerbose, "Print the whole log, not only warnings and errors");
    // The macro returns from main on a bad option, and also after printing help or the version, so
    // Play is not reached.
    CLI11_PARSE(command, argc, argv);

    try {
        Vornhal::Play(isVerbose);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
