#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Network/Protocol/Request.h"

/// The envelope that every request travels in: `{"_id":4,"_payload":"{\"Count\":3}"}`.
namespace Vornhal::Network::NetworkMessage {

std::string Encode(const Request& request);

/// Gives nothing for a text that is malformed in any way, whoever wrote it.
std::optional<Request> Decode(std::string_view text);

} // namespace Vornhal::Network::NetworkMessage
