#include "preview/Services.h"

#include "Engine/EngineTypes.h"
#include "Foundation/Blur/BlurHolder.h"
#include "Foundation/FoundationServices.h"
#include "Foundation/FoundationTypes.h"
#include "Foundation/Quality/QualityController.h"

namespace Vornhal::Preview {

void RegisterTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterFoundationTypes(types);
}

void BindServices(Container& container) {
    BindFoundationServices(container);
    container.Bind<QualityController>();
    container.Bind<BlurHolder>();
}

} // namespace Vornhal::Preview
