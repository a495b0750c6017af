#pragma once

#include <string_view>

namespace Vornhal::Network {

/// Makes the test program a device instead.
inline constexpr std::string_view PEER_FLAG = "--peer";

/// Runs one device on real sockets until its input ends. It answers each line with one line.
int RunPeer();

} // namespace Vornhal::Network
