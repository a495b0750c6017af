#pragma once

#include "Engine/Services/Container.h"

namespace Vornhal::Preview {

/// The services that the components of a previewed file may ask for.
void BindServices(Container& container);

} // namespace Vornhal::Preview
