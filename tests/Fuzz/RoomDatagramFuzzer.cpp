#include <cstdlib>

#include "Network/Rooms/RoomAnnouncement.h"

using namespace Vornhal::Network;

/// A room that is heard must be one that could be announced.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto room = RoomAnnouncement::Parse({data, size});
    if (!room) return 0;
    const Vornhal::Bytes datagram = room->Compose();
    const RoomAnnouncement again = RoomAnnouncement::Parse(datagram).value();
    if (datagram.size() > size || again.Name != room->Name) std::abort();
    return 0;
}
