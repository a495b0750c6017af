/*
 * Turns YAML text into a tree of immutable nodes and answers typed questions about them. `Parse`
 * feeds the parser's events to a `Builder`: a list or map is opened on a stack, gathers its
 * children and, at its end, becomes a node inside the collection around it. Anchors, aliases and
 * merges are settled in that one pass. Afterwards content is shared between copies of a node, and
 * changes are made by building new content through `With`. A request for the wrong kind ends in
 * `Fail`.
 */
#include "Engine/Data/DataNode.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <variant>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace Vornhal {

using List = std::vector<DataNode>;
using Map = std::vector<DataNode::Entry>;

// The empty alternative comes first, so `{}` makes a null that still has a place in a file. A
// default `DataNode` has no `Content` at all and is null as well.
struct DataNode::Content {
    std::variant<std::monostate, std::string, List, Map> Value;
    std::shared_ptr<const std::string> File;
    int Line = 0;
};

template <class Value>
DataNode DataNode::With(Value value) const {
    DataNode node;
    node._content = std::make_shared<Content>(Content{
        std::move(value), _content ? _content->File : nullptr, _content ? _content->Line : 0});
    return node;
}

/// Builds nodes from the parser's events, which unlike its own nodes show duplicate keys.
class DataNode::Builder final : public YAML::EventHandler {
public:
    // The bottom entry stands for the document and is never closed, so even the root value has a
    // collection to be added to.
    explicit Builder(const std::string& file) : _file(std::make_shared<std::string>(file)) {
        _open.push_back({At({}), YAML::NullAnchor});
    }

    DataNode Result() const {
        return _open[0].Children.empty() ? _open[0].Place : _open[0].Children[0];
    }

    DataNode At(const YAML::Mark& mark) const {
        DataNode node;
        node._content = std::make_shared<Content>(Content{{}, _file, mark.line + 1});
        return node;
    }

private:
    using Anchor = YAML::anchor_t;
    using Style = YAML::EmitterStyle::value;

    struct Collection {
        DataNode Place;
        Anchor Name;
        List Children;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, Anchor anchor) override { Add(At(mark), anchor); }

    void OnAlias(const YAML::Mark& mark, Anchor anchor) override {
        // An anchor is recorded once its node is finished, so an alias met inside that node finds
        // nothing here.
        if (!_anchored.contains(anchor)) At(mark).Fail("an alias inside its own anchor");
        Add(_anchored[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, Anchor anchor,
                  const std::string& text) override {
        Add(At(mark).With(text), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, Anchor anchor,
                         Style) override {
        _open.push_back({At(mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, Anchor anchor, Style) override {
        _open.push_back({At(mark), anchor});
    }

    void OnSequenceEnd() override {
        Collection list = Close();
        Add(list.Place.With(std::move(list.Children)), list.Name);
    }

    void OnMapEnd() override {
        const Collection map = Close();
        Map entries;
        DataNode inherited;
        // Keys and values alternate among the children: `{a: 1, b: 2}` leaves four, paired at 0
        // and 2.
        for (std::size_t i = 0; i < map.Children.size(); i += 2) {
            const Entry entry{map.Children[i], map.Children[i + 1]};
            if (entry.Name() == "<<") {
                inherited = entry.Value;
            } else if (std::ranges::count(entries, entry.Name(), &Entry::Name) > 0) {
                entry.Key.Fail(fmt::format("duplicate key '{}'", entry.Name()));
            } else {
                entries.push_back(entry);
            }
        }
        // The map's own entries win wherever `<<` stands among them: `{a: 1, b: 2}` merged into
        // `{b: 3, c: 4}` gives a = 1, b = 3, c = 4. Without `<<`, `inherited` is null and the map
        // passes unchanged.
        Add(inherited.MergedWith(map.Place.With(std::move(entries))), map.Name);
    }

    Collection Close() {
        Collection closed = std::move(_open.back());
        _open.pop_back();
        return closed;
    }

    void Add(const DataNode& node, Anchor anchor) {
        if (anchor != YAML::NullAnchor) _anchored[anchor] = node;
        _open.back().Children.push_back(node);
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Collection> _open;
    std::map<Anchor, DataNode> _anchored;
};

DataNode DataNode::Parse(const std::string& text, const std::string& file) {
    Builder builder(file);
    std::istringstream stream(text);
    try {
        // One document is read. The builder's own failures are `DataError`s, which the handler
        // below lets through; only the parser's exceptions get their place added there.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        builder.At(error.mark).Fail(error.msg);
    }
    return builder.Result();
}

bool DataNode::IsNull() const {
    return !_content || std::holds_alternative<std::monostate>(_content->Value);
}

bool DataNode::IsScalar() const {
    return _content && std::holds_alternative<std::string>(_content->Value);
}

bool DataNode::IsList() const {
    return _content && std::holds_alternative<List>(_content->Value);
}

bool DataNode::IsMap() const {
    return _content && std::holds_alternative<Map>(_content->Value);
}

const std::string& DataNode::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return std::get<std::string>(_content->Value);
}

const List& DataNode::Items() const {
    static const List NONE;
    if (IsNull()) return NONE;
    if (!IsList()) Fail("expected a list");
    return std::get<List>(_content->Value);
}

const Map& DataNode::Entries() const {
    static const Map NONE;
    if (IsNull()) return NONE;
    if (!IsMap()) Fail("expected a map");
    return std::get<Map>(_content->Value);
}

// The result points into this node's content, so it lasts only as long as some node shares that
// content.
const DataNode* DataNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Entry::Name);
    return found == Entries().end() ? nullptr : &found->Value;
}

const DataNode& DataNode::Require(std::string_view key) const {
    const DataNode* value = Find(key);
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

DataNode DataNode::WithoutContent() const {
    return With(std::monostate());
}

DataNode DataNode::WithText(std::string text) const {
    return With(std::move(text));
}

DataNode DataNode::WithItems(List items) const {
    return With(std::move(items));
}

DataNode DataNode::WithEntries(Map entries) const {
    return With(std::move(entries));
}

// Values are replaced whole, not merged deeper: `{x: {a: 1, b: 2}}` overridden by `{x: {a: 3}}`
// leaves x with a = 3 alone. A replaced key keeps its position but takes the line of the override,
// as does the result.
DataNode DataNode::MergedWith(const DataNode& overrides) const {
    if (IsNull()) return overrides;
    Map merged = Entries();
    for (const Entry& entry : overrides.Entries()) {
        const auto found = std::ranges::find(merged, entry.Name(), &Entry::Name);
        if (found == merged.end()) {
            merged.push_back(entry);
        } else {
            *found = entry;
        }
    }
    return overrides.With(std::move(merged));
}

std::string DataNode::Where() const {
    if (!_content || !_content->File) return "(no file)";
    return fmt::format("{}:{}", *_content->File, _content->Line);
}

void DataNode::Fail(std::string_view reason) const {
    throw DataError(fmt::format("{}: {}", Where(), reason));
}

} // namespace Vornhal
