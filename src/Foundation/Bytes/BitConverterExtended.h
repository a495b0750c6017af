#pragma once

#include <ranges>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Foundation/Bytes/Bytes.h"

/// Writes the little-endian encodings that `ByteArrayConverter` reads.
namespace Vornhal::BitConverterExtended {

void Write(Bytes& out, std::int32_t value);
void Write(Bytes& out, float value);
void Write(Bytes& out, const Vector2& value);
void Write(Bytes& out, const Vector3& value);

/// The length, then 7-bit ASCII; each UTF-16 code unit of any other character becomes "?".
void Write(Bytes& out, std::string_view utf8);

/// A template, so that a pointer to characters cannot end up here.
void Write(Bytes& out, std::same_as<bool> auto value) {
    out.push_back(value ? 1 : 0);
}

template <class Enum>
requires std::is_enum_v<Enum>
void Write(Bytes& out, Enum value) {
    Write(out, static_cast<std::int32_t>(value));
}

void Write(Bytes& out, const SerializableToBytes auto& record) {
    const Bytes bytes = record.GetBytes();
    Write(out, static_cast<std::int32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

/// The count, then the elements.
template <std::ranges::sized_range List>
requires(!std::convertible_to<List, std::string_view>) void Write(Bytes& out, const List& list) {
    Write(out, static_cast<std::int32_t>(std::ranges::size(list)));
    for (const auto& element : list) Write(out, element);
}

/// The encodings of the values, one after another.
Bytes GetBytes(const auto&... values) {
    Bytes bytes;
    (Write(bytes, values), ...);
    return bytes;
}

} // namespace Vornhal::BitConverterExtended
