#pragma once

#include "Engine/Services/Container.h"

namespace Vornhal::Network {

/// Binds what lives as long as the application: `ConnectionHolder`, `ServiceDiscoveryHandler` and
/// `ApplicationSession`, on the `Transport` that the runtime was provided with.
///
/// They need `UpdateLoopManager` and `ThreadSystem`.
void BindApplicationServices(Container& application);

/// Binds what lives as long as one game, on the latest connection: `IConnection`, `LocalSession`,
/// `ModelMap`, `ModelReplicator` and `IslandTimeCounter`; on the host also `ServerConnection`,
/// `GameSession` and `HostQuorumTracker`.
///
/// They need `IModelFactory` and `IslandTimeSettings`.
void BindGameServices(Container& game);

} // namespace Vornhal::Network
