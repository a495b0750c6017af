#pragma once

#include <stdexcept>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Names.h"
#include "Foundation/Bytes/Bytes.h"

namespace Vornhal {

/// Reads little-endian values one after another from bytes that it does not own. A read that needs
/// more bytes than remain throws `std::out_of_range` and consumes nothing further.
class ByteArrayConverter {
public:
    explicit ByteArrayConverter(ByteSpan bytes) : _rest(bytes) {}
    explicit ByteArrayConverter(Bytes&&) = delete;

    std::size_t Remaining() const { return _rest.size(); }

    std::int32_t ReadInt();
    float ReadFloat();
    bool ReadBool();
    Vector2 ReadVector2();
    Vector3 ReadVector3();

    /// A byte outside 7-bit ASCII becomes "?".
    std::string ReadString();

    std::vector<int> ReadIntArray();

    /// The bytes of one record, without their length.
    ByteSpan ReadSerializableToBytes();

    /// The count of a list whose elements take four bytes or more, checked against what remains.
    /// A negative count gives 0.
    std::size_t ReadCount();

    template <class T>
    T Read() {
        if constexpr (std::same_as<T, bool>)
            return ReadBool();
        else if constexpr (std::same_as<T, float>)
            return ReadFloat();
        else if constexpr (std::same_as<T, Vector2>)
            return ReadVector2();
        else if constexpr (std::same_as<T, Vector3>)
            return ReadVector3();
        else if constexpr (std::same_as<T, std::string>)
            return ReadString();
        else if constexpr (SerializableToBytes<T>)
            return ReadRecord<T>();
        else if constexpr (Enumeration<T>)
            return ReadEnumerator<T>();
        else
            return static_cast<T>(ReadInt());
    }

    template <class T>
    std::vector<T> ReadArray() {
        std::vector<T> list(ReadCount());
        for (T& element : list) element = Read<T>();
        return list;
    }

private:
    /// A number that names no enumerator throws too, so that none is ever used as an index.
    template <Enumeration T>
    T ReadEnumerator() {
        const auto value = static_cast<T>(ReadInt());
        if (EnumName(value).empty()) throw std::out_of_range("A number names no enumerator");
        return value;
    }

    template <SerializableToBytes T>
    T ReadRecord() {
        T record;
        record.SetBytes(ReadSerializableToBytes());
        return record;
    }

    ByteSpan Take(std::int64_t count);

    ByteSpan _rest;
};

} // namespace Vornhal
