#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

namespace Vornhal {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie");

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// A record with a byte layout of its own. It travels behind its length.
template <class T>
concept SerializableToBytes = std::default_initializable<T> && requires(T record, ByteSpan bytes) {
    { record.GetBytes() } -> std::same_as<Bytes>;
    record.SetBytes(bytes);
};

} // namespace Vornhal
