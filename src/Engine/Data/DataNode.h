#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vornhal {

/// A mistake in an asset. Its text reads "file:line: reason".
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An immutable piece of a YAML file that remembers where it stood. Cheap to copy. Asking for the
/// wrong kind of content throws a `DataError`; a null node counts as an empty list or map.
class DataNode {
public:
    struct Entry;

    DataNode() = default;

    /// Anchors, aliases and `<<` merges are resolved; a duplicate key is a mistake.
    static DataNode Parse(const std::string& text, const std::string& file);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    const std::vector<DataNode>& Items() const;
    const std::vector<Entry>& Entries() const;

    /// Null if the map has no such key.
    const DataNode* Find(std::string_view key) const;
    const DataNode& Require(std::string_view key) const;

    /// Other content that claims this node's place in the file.
    DataNode WithoutContent() const;
    DataNode WithText(std::string text) const;
    DataNode WithItems(std::vector<DataNode> items) const;
    DataNode WithEntries(std::vector<Entry> entries) const;

    /// This map with the entries of another laid over it.
    DataNode MergedWith(const DataNode& overrides) const;

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Content;
    class Builder;

    template <class Value>
    DataNode With(Value value) const;

    std::shared_ptr<const Content> _content;
};

struct DataNode::Entry {
    DataNode Key;
    DataNode Value;

    const std::string& Name() const { return Key.Text(); }
};

} // namespace Vornhal
