/*
 * Appends values to a byte vector in the machine's own byte order, which Bytes.h asserts to be
 * little-endian. Floats go through the integer overload and vectors through the float one, a
 * component at a time. Text is reduced to ASCII before its length is written, so that the prefix
 * counts exactly the bytes that follow it.
 */
#include "Foundation/Bytes/BitConverterExtended.h"

#include <array>
#include <string>

namespace Vornhal::BitConverterExtended {
namespace {

std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        if (byte < 0x80) {
            ascii.push_back(static_cast<char>(byte));
        } else if (byte >=
                   0xC0) { // The first byte of a character; from F0 on, of a surrogate pair.
            ascii.append(byte >= 0xF0 ? 2 : 1, '?');
        }
    }
    return ascii;
}

} // namespace

void Write(Bytes& out, std::int32_t value) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof value>>(value);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void Write(Bytes& out, float value) {
    Write(out, std::bit_cast<std::int32_t>(value));
}

void Write(Bytes& out, const Vector2& value) {
    for (const float component : {value.x, value.y}) Write(out, component);
}

void Write(Bytes& out, const Vector3& value) {
    for (const float component : {value.x, value.y, value.z}) Write(out, component);
}

void Write(Bytes& out, std::string_view utf8) {
    const std::string ascii = ToAscii(utf8);
    Write(out, static_cast<std::int32_t>(ascii.size()));
    out.insert(out.end(), ascii.begin(), ascii.end());
}

} // namespace Vornhal::BitConverterExtended
