/*
 * Both directions push their input into the low end of a bit buffer and take groups off its upper
 * end, 6 bits for a character and 8 for a byte. Bits already used drift upwards and are masked or
 * cut off.
 */
#include "Network/Replication/Base64.h"

#include <stdexcept>

namespace Vornhal::Network::Base64 {
namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Encode(ByteSpan bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += ALPHABET[bits >> (bitCount - 6) & 63];
    }
    // Pads the last bits with zeros on the right: the single byte 77 gives `T` and leaves 01,
    // which becomes 010000, so the text is `TQ==`.
    if (bitCount > 0) text += ALPHABET[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

Bytes Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw std::invalid_argument("Base64 text has a wrong length");
    // A third `=` stays and is rejected below as a stray character.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    Bytes bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = ALPHABET.find(character);
        if (digit == ALPHABET.npos)
            throw std::invalid_argument("Base64 text has a stray character");
        bits = bits << 6 | digit;
        for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes.push_back(bits >> (bitCount - 8));
    }
    return bytes;
}

} // namespace Vornhal::Network::Base64
