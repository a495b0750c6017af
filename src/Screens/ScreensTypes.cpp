#include "Screens/ScreensTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Screens/Base/UiView.h"

namespace Vornhal {

void RegisterScreensTypes(TypeRegistry& registry) {
    registry.Add<UI::UiView>();
}

} // namespace Vornhal
