#pragma once

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Color.h"
#include "Engine/Core/Names.h"
#include "Engine/Data/DataNode.h"

namespace Vornhal {

class Assets;
class SceneObject;

/// What a value may refer to while it is read.
struct ReadContext {
    Assets& Files;
    /// The object whose component is being read; null in a settings asset.
    SceneObject* Object = nullptr;
};

/// How a `T` is written in a file. A type of our own either has a `Describe` (see Type.h), or a
/// `static T FromData(const DataNode&, const ReadContext&)`, or specialises this.
template <class T>
struct Reader;

template <class T>
T Read(const DataNode& node, const ReadContext& context) {
    return Reader<T>::Read(node, context);
}

/// The value under a key of a map, or `fallback` without that key.
template <class T>
T ReadOr(const DataNode& map, std::string_view key, T fallback, const ReadContext& context) {
    const DataNode* value = map.Find(key);
    return value ? Read<T>(*value, context) : fallback;
}

/// Vectors are lists, or one number for every axis. A rotation is three Euler angles. A colour is
/// "#rrggbb", "#rrggbbaa" or a name from assets/colors, with an optional opacity: `ink/0.5`.
template <class T>
concept PlainValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, std::string> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Vector4> || std::same_as<T, Quaternion> || std::same_as<T, Color> ||
    std::same_as<T, DataNode>;

template <PlainValue T>
T ReadPlain(const DataNode& node, const ReadContext& context);

template <PlainValue T>
struct Reader<T> {
    static T Read(const DataNode& node, const ReadContext& context) {
        return ReadPlain<T>(node, context);
    }
};

template <class T>
concept ReadsItself = requires(const DataNode& node, const ReadContext& context) {
    { T::FromData(node, context) } -> std::same_as<T>;
};

template <ReadsItself T>
struct Reader<T> {
    static T Read(const DataNode& node, const ReadContext& context) {
        return T::FromData(node, context);
    }
};

template <Enumeration T>
struct Reader<T> {
    static T Read(const DataNode& node, const ReadContext&) {
        if (const auto value = ParseEnum<T>(node.Text())) return *value;
        node.Fail(fmt::format("'{}' is no {}", node.Text(), TypeName<T>()));
    }
};

template <class T>
struct Reader<std::optional<T>> {
    static std::optional<T> Read(const DataNode& node, const ReadContext& context) {
        if (node.IsNull()) return std::nullopt;
        return Reader<T>::Read(node, context);
    }
};

/// A single value stands for a list of one.
template <class T>
struct Reader<std::vector<T>> {
    static std::vector<T> Read(const DataNode& node, const ReadContext& context) {
        std::vector<T> values;
        for (const DataNode& item : node.IsScalar() ? std::vector{node} : node.Items()) {
            values.push_back(Reader<T>::Read(item, context));
        }
        return values;
    }
};

template <class T, std::size_t COUNT>
struct Reader<std::array<T, COUNT>> {
    static std::array<T, COUNT> Read(const DataNode& node, const ReadContext& context) {
        if (node.Items().size() != COUNT) node.Fail(fmt::format("expected {} values", COUNT));
        std::array<T, COUNT> values;
        for (std::size_t i = 0; i < COUNT; ++i)
            values[i] = Reader<T>::Read(node.Items()[i], context);
        return values;
    }
};

template <class Key, class Value, class Order>
struct Reader<std::map<Key, Value, Order>> {
    static std::map<Key, Value, Order> Read(const DataNode& node, const ReadContext& context) {
        std::map<Key, Value, Order> values;
        for (const auto& [key, value] : node.Entries()) {
            values.emplace(Reader<Key>::Read(key, context), Reader<Value>::Read(value, context));
        }
        return values;
    }
};

} // namespace Vornhal
