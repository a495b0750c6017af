#include <fmt/format.h>

#include <cstdlib>

#include "Network/Protocol/NetworkMessage.h"

using namespace Vornhal::Network;

namespace {

/// Whatever is accepted must come back the same once it has been passed on.
void Check(std::string_view text) {
    const auto passOn = [](std::string_view frame) {
        return NetworkMessage::Encode(NetworkMessage::Decode(frame).value());
    };
    if (!NetworkMessage::Decode(text)) return;
    const std::string settled = passOn(passOn(text));
    if (passOn(settled) != settled) std::abort();
}

} // namespace

/// Reads the input as a whole frame, and then as an id and a payload in a sound envelope.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text);
    if (text.empty()) return 0;

    std::string payload;
    for (const char character : text.substr(1)) {
        if (character == '"' || character == '\\') payload += '\\';
        payload += character;
    }
    Check(fmt::format(R"({{"_id":{},"_payload":"{}"}})", data[0] % 32, payload));
    return 0;
}
