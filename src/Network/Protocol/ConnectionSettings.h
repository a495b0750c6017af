#pragma once

#include <cstdint>

/// The numbers that every device must agree on.
namespace Vornhal::Network::ConnectionSettings {

/// Opens every room announcement.
inline constexpr std::int32_t SERVER_BROADCAST = 777;
inline constexpr std::uint16_t SERVER_PORT = 50001;
inline constexpr std::uint16_t SERVER_BROADCAST_PORT = 50002;

/// Seconds between pings.
inline constexpr float PING_THRESHOLD = 2;
/// Seconds without any request after which the host counts as silent.
inline constexpr float CONNECTION_DECAY_TIME = 10;

} // namespace Vornhal::Network::ConnectionSettings
