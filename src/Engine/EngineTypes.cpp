#include "Engine/EngineTypes.h"

#include "Engine/Graphics/GraphicsTypes.h"
#include "Engine/Ui/UiTypes.h"

namespace Vornhal {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterGraphicsTypes(registry);
    RegisterUiTypes(registry);
}

} // namespace Vornhal
