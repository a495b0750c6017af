#include "App/Scenes/ApplicationSceneBehaviour.h"

#include "Engine/Platform/Desktop.h"

namespace Vornhal::App {

void ApplicationSceneBehaviour::Describe(Type<ApplicationSceneBehaviour>& type) {
    type.Method("GoToMainMenu", &ApplicationSceneBehaviour::GoToMainMenu)
        .Method("GoToLobby", &ApplicationSceneBehaviour::GoToLobby)
        .Method("GoToUrl", &ApplicationSceneBehaviour::GoToUrl)
        .Inject(&ApplicationSceneBehaviour::InitScene);
}

void ApplicationSceneBehaviour::GoToUrl(const std::string& url) {
    Use<Desktop>().OpenUrl(url);
}

} // namespace Vornhal::App
