#pragma once

#include <string>
#include <string_view>

#include "Foundation/Bytes/Bytes.h"

/// Standard Base64, padded and without line breaks.
namespace Vornhal::Network::Base64 {

std::string Encode(ByteSpan bytes);

/// Throws `std::invalid_argument` for anything else.
Bytes Decode(std::string_view text);

} // namespace Vornhal::Network::Base64
