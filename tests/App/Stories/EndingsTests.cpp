/*
 * Reports an invented result for each playable clan, once won and once lost, straight to the
 * host's session and switches to the ending scene, so that no game has to be played. Each pass
 * waits for the main menu first, because the pass before it ends by pressing the button that leads
 * there.
 */
#include "Common/Clans/ClanSettings.h"
#include "Engine/Graphics/Camera.h"
#include "Network/Session/ApplicationSession.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

TEST(Endings, EachPlaysOnItsOwnCameraAndLeadsToTheHistory) {
    TestTable table(Options{});
    Device& device = table.Host();
    const auto currentCamera = [&] { return device.Do([] { return Camera::Current(); }); };
    const auto isAtTheMenu = [&] { return device.IsIn(ApplicationSceneId::MainMenu); };

    for (const ClanType clan : ClanSettings::PlayableClans) {
        for (const bool isWin : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", ToString(clan), isWin ? "win" : "lose"));
            table.StepUntil("the main menu", isAtTheMenu);
            device.Do([&] {
                device.Find<Network::ApplicationSession>()->ReportGameResult(
                    {isWin, clan}, GameStatistics(20, *device.Find<GameStatisticsSettings>()));
                device.Find<ApplicationSceneMachine>()->SwitchScene(ApplicationSceneId::GameEnd);
            });
            table.Press(device, "ShowEnding");
            table.StepSeconds(1);
            const Vector3 start = currentCamera()->Owner().Position();
            table.StepSeconds(8);

            // The current camera must belong to the ending's own scene, and the path's suffix
            // tells a win from a loss.
            EXPECT_THAT(currentCamera()->Owner().GetScene().Path(),
                        testing::EndsWith(isWin ? "-win" : "-lose"));
            EXPECT_GT(glm::distance(start, currentCamera()->Owner().Position()), 3);
            // Nine seconds in, the ending is still running and the button must not answer yet.
            EXPECT_FALSE(device.CanPress("History/MainMenu"));
            table.Press(device, "History/MainMenu");
        }
    }
}

} // namespace
} // namespace Vornhal::Playtest
