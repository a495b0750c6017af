#pragma once

#include "Engine/Data/TypeRegistry.h"

namespace Vornhal::Preview {

/// The components that a previewed file may name.
void RegisterTypes(TypeRegistry& types);

/// The services that those components may ask for.
void BindServices(Container& container);

} // namespace Vornhal::Preview
