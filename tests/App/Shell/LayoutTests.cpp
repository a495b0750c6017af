#include "Engine/Ui/LayoutFaults.h"
#include "Engine/Ui/Ui.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

/// Takes the host through every screen around the game, with a guest to interrupt it.
void Tour(Vector2 size, const std::string& language) {
    TestTable table({.Players = 2, .Language = language, .Size = size});
    Device& host = table.Host();
    Device& guest = table.At(1);
    const auto inspect = [&](std::string_view screen) {
        table.StepSeconds(0.5f);
        EXPECT_THAT(host.Do([] { return FindLayoutFaults(Use<Ui>()); }), testing::IsEmpty())
            << screen;
    };
    const auto visit = [&](std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            table.Press(host, control);
            inspect(control);
        }
    };

    host.GetRuntime().GetPreferences().Set("TUTORIAL", 0);
    inspect("the splash");
    visit({"OpenOptions", "Options/Close", "OpenCredits"});
    table.Press(host, "Credits/Close");
    visit({"Play", "Spectate"});
    table.Press(host, "Rooms/Close");
    visit({"Join"});
    table.StepUntil("a room", [&] { return host.CanPress("Start"); });
    table.EnterLobby(guest);
    table.Press(guest, "Join");
    table.StepSeconds(3);
    inspect("the room");
    table.Press(host, "Start");
    visit({"Clans/Admins", "Clans/Globos", "Clans/Tellis", "Clans/Vertis", "Clans/Novatars",
           "Banner/Resource"});
    table.Press(host, "About/Close");
    visit({"Banner/Choose"});
    table.Press(guest, "Banner/Choose");
    visit({"MenuButtons/Pause", "ManualPause/OpenOptions", "Options/Leave"});
    for (const char* control : {"Stay", "Options/Close", "Resume"}) table.Press(host, control);
    guest.GetRuntime().SetSuspended(true);
    inspect("a suspension");
    table.Press(host, "StopWaiting");
    guest.GetRuntime().SetSuspended(false);
    table.Press(guest, "Disconnect/MainMenu");
}

class ShellLayout : public testing::TestWithParam<std::tuple<int, int, const char*>> {};

TEST_P(ShellLayout, NothingIsCutOffOrTooSmall) {
    const auto [width, height, language] = GetParam();
    Tour(Vector2(width, height), language);
}

INSTANTIATE_TEST_SUITE_P(, ShellLayout,
                         testing::Values(std::tuple(1280, 720, "en"), std::tuple(1280, 720, "de"),
                                         std::tuple(1024, 768, "en"), std::tuple(1024, 768, "de"),
                                         std::tuple(854, 480, "en"), std::tuple(854, 480, "de")));

} // namespace
} // namespace Vornhal::Playtest
