/*
 * Fills the containers of the application, of one game and of the end scene. The application's
 * bindings come first and include the scene machine, which begins on the splash and is built from
 * scenes that are named in the installer's fields. The game's and the end scene's installers each
 * bind a behaviour found on their own object, so that services and child scenes can ask for it.
 * The end scene object is shared between the machine that enters it and the behaviour that shows
 * its ending.
 */
#include "App/Installers/Installers.h"

#include <fmt/chrono.h>

#include "App/Game/GameController.h"
#include "App/Game/RootReactivePresenter.h"
#include "App/Scenes/EndGameSceneBehaviour.h"
#include "App/Scenes/MainMenu.h"
#include "Engine/Core/Runtime.h"
#include "Foundation/FoundationServices.h"
#include "Foundation/Logging/LogOutputs.h"
#include "Foundation/Quality/QualityController.h"
#include "Foundation/Startup/ServiceHandlers.h"
#include "Island/Stories/StoryScenePlayer.h"
#include "Network/NetworkServices.h"
#include "Rules/RulesServices.h"

namespace Vornhal::App {

void BootstrapInstaller::Describe(Type<BootstrapInstaller>& type) {
    type.Required("splashScene", &BootstrapInstaller::_splashScene)
        .Required("mainMenuScene", &BootstrapInstaller::_mainMenuScene)
        .Required("visualScene", &BootstrapInstaller::_visualScene)
        .Required("lobbyScene", &BootstrapInstaller::_lobbyScene)
        .Required("gameScene", &BootstrapInstaller::_gameScene)
        .Required("endScene", &BootstrapInstaller::_endScene)
        .Required("clanVisuals", &BootstrapInstaller::_clanVisuals)
        .Required("endings", &BootstrapInstaller::_endScenesSettings);
}

// Needs a current Runtime. The name is exact to the minute, so a start at 09:05 ends in
// 09-05.html, and a second call within that minute gives the same path.
std::filesystem::path BootstrapInstaller::GetLogPath() {
    return std::filesystem::absolute(Runtime::Current().Options().DataFolder) /
           fmt::format("Island_Linux_{:%Y-%m-%d_%H-%M}.html", fmt::localtime(std::time(nullptr)));
}

void BootstrapInstaller::InstallBindings(Container& container) {
    BindFoundationServices(container);
    // Only an application that keeps its data somewhere keeps a log that can be looked at.
    if (!Runtime::Current().Options().DataFolder.empty()) {
        container
            .Bind<VornhalLogger>([] {
                // Taken once for both outputs: two calls could fall on either side of a minute's
                // turn, and the outputs would then name different pages.
                const std::filesystem::path page = GetLogPath();
                return std::make_shared<VornhalLogger>(LogSeverity::Debug,
                                                       std::vector<std::shared_ptr<ILogOutput>>{
                                                           std::make_shared<HtmlLogOutput>(page),
                                                           std::make_shared<ShareLogOutput>(page)});
            })
            .AtOnce();
    }
    Network::BindApplicationServices(container);
    Rules::BindSettings(container);
    container.Bind<OfflineServices>().As<IAnalyticsService, ISocialService>();
    container.Bind<AnalyticsHandler>().AtOnce();
    container.Bind<QualityController>();
    container.Bind<BlurHolder>().AtOnce();
    container.BindShared(_clanVisuals);
    BindScenes(container);
}

// Must come after the network's application services, because the session is resolved here at once
// and not when a scene is first entered.
void BootstrapInstaller::BindScenes(Container& container) {
    using Id = ApplicationSceneId;
    // EndGameScene keeps references to the session and the settings, not copies, so both have to
    // outlive it.
    const auto endScene = std::make_shared<EndGameScene>(
        _endScene, container.Resolve<Network::ApplicationSession>(), *_endScenesSettings);
    // MainMenuScene takes the view behind the menu first and its own path second. Both are
    // strings, so swapping them would still compile.
    const std::vector<ApplicationSceneMachine::ScenePtr> scenes = {
        std::make_shared<ApplicationScene>(Id::Splash, _splashScene),
        std::make_shared<MainMenuScene>(_visualScene, _mainMenuScene),
        std::make_shared<ApplicationScene>(Id::Lobby, _lobbyScene),
        std::make_shared<ApplicationScene>(Id::Game, _gameScene), endScene};
    // The same object as in the list above. EndGameSceneBehaviour has to reach the scene whose
    // OnEnter began loading the ending, as another instance would hold no operation to release.
    container.BindShared(endScene);
    container
        .Bind<ApplicationSceneMachine>(
            [scenes] { return ApplicationSceneMachine(scenes, Id::Splash); })
        .AtOnce();
}

void RootInstaller::InstallBindings(Container& container) {
    Network::BindGameServices(container);
    Rules::BindGameServices(container);
    // RequireComponent ties this installer to the object that carries the GameSceneBehaviour; the
    // two belong together in the scene.
    container.BindInstance(Owner().RequireComponent<GameSceneBehaviour>());
    container.Bind<Stories::StoryScenePlayer>().AtOnce();
    container.Bind<GameController>();
    container.Bind<RootReactivePresenter>().AtOnce();
}

void EndGameInstaller::InstallBindings(Container& container) {
    container.BindInstance(Owner().RequireComponent<EndGameSceneBehaviour>());
}

} // namespace Vornhal::App
