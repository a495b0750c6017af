/*
 * Decodes values from the front of a byte span that shrinks with each read. The bytes are handed
 * out by `Take`, which checks the count before it moves `_rest`, so a failed check leaves the
 * position alone.
 */
#include "Foundation/Bytes/ByteArrayConverter.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Vornhal {
namespace {

void Require(std::int64_t count, ByteSpan rest) {
    if (count < 0 || count > std::ssize(rest)) {
        throw std::out_of_range(
            fmt::format("Cannot read {} bytes where {} remain", count, rest.size()));
    }
}

} // namespace

std::int32_t ByteArrayConverter::ReadInt() {
    std::int32_t value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
}

float ByteArrayConverter::ReadFloat() {
    return std::bit_cast<float>(ReadInt());
}

bool ByteArrayConverter::ReadBool() {
    return Take(1).front() != 0;
}

Vector2 ByteArrayConverter::ReadVector2() {
    // Braces evaluate their elements from left to right, so x is read before y. Parentheses would
    // leave the order open.
    return Vector2{ReadFloat(), ReadFloat()};
}

Vector3 ByteArrayConverter::ReadVector3() {
    return Vector3{ReadFloat(), ReadFloat(), ReadFloat()};
}

std::string ByteArrayConverter::ReadString() {
    std::string text;
    for (const std::uint8_t byte : Take(ReadInt())) {
        text.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
    }
    return text;
}

std::vector<int> ByteArrayConverter::ReadIntArray() {
    // The copy peeks at the count, because `ReadCount` would turn a negative one into 0 instead of
    // failing.
    ByteArrayConverter ahead = *this;
    if (ahead.ReadInt() < 0) throw std::out_of_range("An array cannot have a negative length");
    return ReadArray<int>();
}

ByteSpan ByteArrayConverter::ReadSerializableToBytes() {
    return Take(ReadInt());
}

std::size_t ByteArrayConverter::ReadCount() {
    const std::int64_t count = std::max(ReadInt(), 0);
    // Runs before `ReadArray` allocates, so a corrupt count cannot ask for a huge list: 3 needs 12
    // remaining bytes. The product is 64-bit and cannot overflow.
    Require(count * 4, _rest);
    return static_cast<std::size_t>(count);
}

ByteSpan ByteArrayConverter::Take(std::int64_t count) {
    Require(count, _rest);
    const ByteSpan taken = _rest.first(static_cast<std::size_t>(count));
    _rest = _rest.subspan(taken.size());
    return taken;
}

} // namespace Vornhal
