/*
 * Follows devices through the lobby and the scene switches around it: who gets to host, what
 * happens when the port is taken or the host leaves, and how the scene machine treats a second
 * request. The tests wait for a control or a text to appear before they act on it, since rooms and
 * scenes need several steps to come about. Hosting is told apart from joining by the "Start"
 * button, which a guest does not get.
 */
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

using Id = ApplicationSceneId;

TEST(Lobby, TwoWhoHostAtTheSameMomentEndUpInOneRoom) {
    TestTable table({.Players = 2});
    for (Device& device : table.Devices()) table.EnterLobby(device);
    table.StepUntil("the choices", [&] { return table.At(1).CanPress("Join"); });
    // Pressed on the devices themselves, with no step in between, so both ask before either can
    // hear of the other.
    for (Device& device : table.Devices()) device.Press("Join");
    table.StepSeconds(5);
    EXPECT_TRUE(table.Host().Shows("Listening for a room"));
    table.StepSeconds(10);
    // Fifteen seconds after the presses the second device must have given way and become a guest.
    EXPECT_FALSE(table.At(1).CanPress("Start"));

    table.Press(table.Host(), "Start");
    table.StepUntil("one game",
                    [&] { return table.At(0).IsIn(Id::Game) && table.At(1).IsIn(Id::Game); });
}

TEST(Lobby, SaysThatThePortIsTakenAndOffersItsChoicesAgain) {
    TestTable table(Options{});
    Device& device = table.Host();
    // Holds the port on the device's own line before the lobby asks for it.
    auto squatter = device.Line().Listen(50001, 1, {});
    table.EnterLobby(device);
    table.Press(device, "Join");
    table.StepUntil("the reason", [&] { return device.Shows("using the game's port"); });

    // Frees the port, so that the same button can succeed without the lobby being left.
    squatter.reset();
    table.Press(device, "Join");
    table.StepUntil("a room", [&] { return device.CanPress("Start"); });
    EXPECT_FALSE(device.Shows("using the game's port"));
}

TEST(Lobby, AGuestGetsAFreshLobbyWhenTheHostLeaves) {
    TestTable table({.Players = 2});
    for (Device& device : table.Devices()) {
        table.EnterLobby(device);
        table.Press(device, "Join");
        // Waiting for a seat before the next device joins makes the first one the host.
        table.StepUntil("a seat", [&] { return device.Shows("Ready"); });
    }
    table.Press(table.Host(), "Back");
    table.StepUntil(
        "the choices", [&] { return table.At(1).CanPress("Join"); }, 5);
    EXPECT_FALSE(table.At(1).Shows("Ready"));
}

TEST(SceneMachine, DeclinesASecondSwitchAndTakesChildScenesAlong) {
    TestTable table(Options{});
    Device& device = table.Host();
    const SceneManager& scenes = device.GetRuntime().Use<SceneManager>();
    auto& machine = *device.Find<ApplicationSceneMachine>();
    // The child has to be loaded before the switch, or there would be nothing to take along.
    table.StepUntil("the menu's child scene", [&] { return scenes.Find("main-menu") != nullptr; });

    device.Do([&] {
        machine.SwitchScene(Id::Lobby);
        // Comes while the first switch is still under way, so it must be declined with a warning
        // and leave the lobby as the goal.
        machine.SwitchScene(Id::Splash);
    });
    EXPECT_EQ(machine.CurrentScene(), std::nullopt);
    EXPECT_THAT(device.TakeLog(LogLevel::Warning),
                testing::ElementsAre(testing::HasSubstr("declining switch")));
    table.StepUntil("the lobby", [&] { return device.IsIn(Id::Lobby); });
    // A child scene left behind by the menu would make three.
    EXPECT_EQ(scenes.Scenes().size(), 2u) << "the application and the lobby";

    // A Ref turns false once its object is gone, so it can tell a rebuilt lobby from the old one
    // kept under the same name.
    const Ref<SceneObject> firstLobby = scenes.Find("lobby")->Root();
    device.Do([&] { machine.SwitchScene(Id::Lobby); });
    table.StepUntil("the lobby", [&] { return device.IsIn(Id::Lobby); });
    EXPECT_FALSE(firstLobby);
}

} // namespace
} // namespace Vornhal::Playtest
