#include "Engine/EngineTypes.h"

#include "Engine/Ui/UiTypes.h"

namespace Vornhal {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterUiTypes(registry);
}

} // namespace Vornhal
