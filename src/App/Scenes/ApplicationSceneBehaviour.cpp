/*
 * Registers two of the scene switches by name, and has InitScene supply the scene machine that
 * they need.
 */
#include "App/Scenes/ApplicationSceneBehaviour.h"

namespace Vornhal::App {

void ApplicationSceneBehaviour::Describe(Type<ApplicationSceneBehaviour>& type) {
    type.Method("GoToMainMenu", &ApplicationSceneBehaviour::GoToMainMenu)
        .Method("GoToLobby", &ApplicationSceneBehaviour::GoToLobby)
        .Inject(&ApplicationSceneBehaviour::InitScene);
}

} // namespace Vornhal::App
