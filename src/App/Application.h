#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Net/Transport.h"
#include "Engine/Scene/Scene.h"

namespace Vornhal {

/// Everything that a file may name, from every layer.
void RegisterAllTypes(TypeRegistry& registry);

/// Makes a runtime the game, on that network: stepping it from now on plays from the splash.
/// Returns the scene that holds the application's services. Throws for a mistake in the assets.
Scene& StartApplication(Runtime& runtime, std::shared_ptr<Transport> transport);

} // namespace Vornhal
