#include "Screens/ScreensTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Screens/Base/UiView.h"
#include "Screens/Debugging/HostButtons.h"
#include "Screens/Lobby/LobbySpectatorUi.h"
#include "Screens/Lobby/TapestryController.h"

namespace Vornhal {

void RegisterScreensTypes(TypeRegistry& registry) {
    registry.Add<UI::UiView>();
    registry.Add<Lobby::TapestryController, Lobby::LobbySpectatorUi, Lobby::SpectateServerView>();
    registry.Add<Votes::VotesTester, IslandEvents::IslandEventsDebugger>();
}

} // namespace Vornhal
