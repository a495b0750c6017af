/*
 * Writes and reads a datagram of three values, a marker, the count and the name, whose order must
 * be the same in both methods.
 */
#include "Network/Rooms/RoomAnnouncement.h"

#include <stdexcept>

#include "Foundation/Bytes/BitConverterExtended.h"
#include "Foundation/Bytes/ByteArrayConverter.h"
#include "Network/Protocol/ConnectionSettings.h"

namespace Vornhal::Network {

Bytes RoomAnnouncement::Compose() const {
    return BitConverterExtended::GetBytes(ConnectionSettings::SERVER_BROADCAST, Count, Name);
}

std::optional<RoomAnnouncement> RoomAnnouncement::Parse(ByteSpan datagram) {
    try {
        ByteArrayConverter reader(datagram);
        if (reader.ReadInt() != ConnectionSettings::SERVER_BROADCAST) return std::nullopt;
        // Braced initializers are evaluated from left to right, so the count is read before the
        // name.
        return RoomAnnouncement{.Count = reader.ReadInt(), .Name = reader.ReadString()};
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace Vornhal::Network
