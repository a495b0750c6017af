/*
 * Starts the game on a runtime: the transport is provided first, then the types of each layer are
 * registered, and only then is the application scene loaded. Loading comes last because an asset
 * can name types from any of the layers, so the registry has to be filled by then. The runtime's
 * scope is held over all three steps.
 */
#include "App/Application.h"

#include "App/Console/CheatsHandler.h"
#include "App/Game/GameSceneBehaviour.h"
#include "App/Installers/Installers.h"
#include "App/Scenes/EndGameSceneBehaviour.h"
#include "App/Scenes/LobbySceneBehaviour.h"
#include "App/Scenes/MainMenu.h"
#include "App/Scenes/SplashSceneBehaviour.h"
#include "Audio/AudioTypes.h"
#include "Engine/EngineTypes.h"
#include "Foundation/FoundationTypes.h"
#include "Island/IslandTypes.h"
#include "Screens/ScreensTypes.h"
#include "Stories/StoriesTypes.h"

namespace Vornhal {
namespace {

// A component or installer added to this layer needs an entry here as well, or an asset cannot
// name it.
void RegisterAppTypes(TypeRegistry& registry) {
    using namespace App;
    registry.Add<BootstrapInstaller, RootInstaller, EndGameInstaller>();
    registry
        .Add<SplashSceneBehaviour, MainMenuBehaviour, LobbySceneBehaviour, GameSceneBehaviour>();
    registry.Add<EndGameSceneBehaviour, EndCutsceneBehaviour, TimelineFinishedBehaviour>();

    using namespace Cheats;
    registry.Add<CheatsHandler, CheatsConsole, CheatsTimeControls, CheatsGameTimeDisplay>();
}

} // namespace

void RegisterAllTypes(TypeRegistry& registry) {
    RegisterEngineTypes(registry);
    RegisterFoundationTypes(registry);
    RegisterAudioTypes(registry);
    RegisterIslandTypes(registry);
    RegisterScreensTypes(registry);
    RegisterStoriesTypes(registry);
    RegisterAppTypes(registry);
}

Scene& StartApplication(Runtime& runtime, std::shared_ptr<Transport> transport) {
    const Runtime::Scope scope(runtime);
    runtime.Provide<Transport>(std::move(transport));
    RegisterAllTypes(runtime.Use<TypeRegistry>());
    return runtime.Use<SceneManager>().LoadApplication("application");
}

} // namespace Vornhal
