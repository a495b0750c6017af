#pragma once

#include <optional>
#include <string>

#include "Foundation/Bytes/Bytes.h"

namespace Vornhal::Network {

/// The datagram by which a host makes its room known.
struct RoomAnnouncement {
    /// The host and every connection to it: players, spectators and those yet to say hello.
    int Count = 0;
    /// Characters outside ASCII travel as question marks.
    std::string Name;

    Bytes Compose() const;

    /// Gives nothing for a datagram that is somebody else's, or cut short.
    static std::optional<RoomAnnouncement> Parse(ByteSpan datagram);
};

} // namespace Vornhal::Network
