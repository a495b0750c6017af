#pragma once

// A room's announcements must never reach the machine's own network, so tests open real sockets
// only inside a network namespace made for them by scripts/private-network.
namespace Vornhal {

bool IsInPrivateNetwork();

/// Starts this program afresh in a private network. Returns if it is in one, or none can be made.
void RestartInPrivateNetwork(char** argv);

/// For a fixture's `SetUp`. Outside a private network it skips the test, or fails it where
/// VORNHAL_REQUIRE_NAMESPACES is set.
void RequirePrivateNetwork();

} // namespace Vornhal
