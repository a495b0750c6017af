#include "Screens/ScreensTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Screens/Base/UiView.h"
#include "Screens/Debugging/HostButtons.h"

namespace Vornhal {

void RegisterScreensTypes(TypeRegistry& registry) {
    registry.Add<UI::UiView>();
    registry.Add<Votes::VotesTester, IslandEvents::IslandEventsDebugger>();
}

} // namespace Vornhal
