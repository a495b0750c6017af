/*
 * Expands the data of a scene or prefab into a tree of blueprints. For each object the prefab it
 * names is expanded first, with the object's keys as arguments, and the object's own keys are then
 * laid over the result. Files and objects call for each other in turn, so prefabs may be nested
 * and may be overridden at any level above. Mistakes are reported through `Fail` on the node
 * concerned, and the code after such a call counts on it not returning.
 */
#include "Engine/Scene/Blueprint.h"

#include "Engine/Core/Runtime.h"

namespace Vornhal {
namespace {

constexpr std::array<std::string_view, 12> OBJECT_KEYS = {
    "prefab", "params",   "when",     "name",  "active",     "layer",
    "slot",   "position", "rotation", "scale", "components", "children"};
constexpr int DEEPEST_NESTING = 64;

bool IsObjectKey(std::string_view key) {
    return std::ranges::find(OBJECT_KEYS, key) != OBJECT_KEYS.end();
}

/// A scalar that is only "$name" becomes that argument, whatever its shape; within a longer text
/// the argument's text is spliced in.
DataNode SubstituteText(const DataNode& node, const DataNode& arguments) {
    std::string text = node.Text();
    std::size_t dollar = text.find('$');
    if (dollar == text.npos) return node;
    // With `name` given as `gem`, `icons/$name` has its dollar at 6 and its end at 11, and becomes
    // `icons/gem`. The search goes on at 9, behind the inserted text, so a dollar inside an
    // argument is not expanded again.
    while (dollar != text.npos) {
        const bool isBraced = text.compare(dollar, 2, "${") == 0;
        const std::size_t start = dollar + (isBraced ? 2 : 1);
        std::size_t end = start;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string name = text.substr(start, end - start);
        // Stepping past the brace makes it part of the replaced span: in `${size}px` the span is 0
        // to 7, and `px` stays. At the end of the text the comparison sees an empty string and
        // fails as well.
        if (isBraced && text.compare(end++, 1, "}") != 0) node.Fail("a '${' is not closed");
        const DataNode* argument = arguments.Find(name);
        if (!argument) node.Fail(fmt::format("the prefab has no parameter '{}'", name));
        // Returning the node itself lets an argument be a list or a map. A null argument makes the
        // whole text null, even if it is only a part of it, and the caller then leaves the entry
        // out.
        if (argument->IsNull() || end - dollar == text.size()) return *argument;
        text.replace(dollar, end - dollar, argument->Text());
        dollar = text.find('$', dollar + argument->Text().size());
    }
    return node.WithText(std::move(text));
}

/// Whatever is given a null argument is left out, and so keeps its default.
DataNode Substitute(const DataNode& node, const DataNode& arguments) {
    if (node.IsScalar()) return SubstituteText(node, arguments);
    if (node.IsList()) {
        std::vector<DataNode> items;
        for (const DataNode& item : node.Items()) {
            const DataNode value = Substitute(item, arguments);
            // A null written in the file is kept; only one that came from an argument is dropped.
            if (item.IsNull() || !value.IsNull()) items.push_back(value);
        }
        return node.WithItems(std::move(items));
    }
    if (node.IsNull()) return node;
    std::vector<DataNode::Entry> entries;
    for (const DataNode::Entry& entry : node.Entries()) {
        const DataNode value = Substitute(entry.Value, arguments);
        // `when` must survive a null argument, because `IsWanted` takes a missing condition as a
        // yes and a null one as a no.
        if (entry.Value.IsNull() || !value.IsNull() || entry.Name() == "when") {
            entries.push_back({entry.Key, value});
        }
    }
    return node.WithEntries(std::move(entries));
}

bool IsWanted(const DataNode& object) {
    const DataNode* condition = object.Find("when");
    return !condition ||
           !(condition->IsNull() || (condition->IsScalar() && condition->Text() == "false"));
}

// For `Panel/Title` this finds the child `Panel` and then looks for `Title` below it. An empty
// path means the object itself, and among children of the same name the first is taken.
Blueprint* FindBelow(Blueprint& object, std::string_view path) {
    if (path.empty()) return &object;
    const auto slash = path.find('/');
    const auto child = std::ranges::find(object.Children, path.substr(0, slash), &Blueprint::Name);
    if (child == object.Children.end()) return nullptr;
    return slash == path.npos ? &*child : FindBelow(*child, path.substr(slash + 1));
}

class Expander {
public:
    explicit Expander(Assets& files) : _context{files} {}

    /// `user` is the object that asked for this one as a prefab, and holds the arguments.
    Blueprint ExpandFile(const DataNode& file, const DataNode& user) {
        const DataNode* parameters = file.Find("params");
        if (!parameters) return Expand(file);
        std::vector<DataNode::Entry> arguments = user.Entries();
        // Only declared parameters count as arguments, and they are merged over the defaults. If
        // the file declares `speed: 2` and the user has `speed: 5` and `layer: UI`, the arguments
        // hold just `speed: 5`. Without `params` the file is expanded as it stands.
        std::erase_if(arguments,
                      [&](const auto& entry) { return !parameters->Find(entry.Name()); });
        return Expand(Substitute(file, parameters->MergedWith(user.WithEntries(arguments))));
    }

private:
    Blueprint Expand(const DataNode& node) {
        // The depth counts nested children as well as prefabs, so the 65th level fails, whichever
        // way it was reached.
        if (++_depth > DEEPEST_NESTING) node.Fail("a prefab contains itself");
        Blueprint object;
        if (const DataNode* prefab = node.Find("prefab")) {
            const std::string& name = prefab->Text();
            object = ExpandFile(_context.Files.Data(Blueprint::FOLDER + name, *prefab), node);
            // `ui/Button` gives `Button`. Without a slash, `rfind` returns `npos`, and adding 1
            // wraps to 0, which keeps the whole name.
            if (object.Name.empty()) object.Name = name.substr(name.rfind('/') + 1);
        }
        // The name is read here and not in `Apply`, because an override's name is a path and must
        // not rename the object it leads to.
        object.Name = ReadOr(node, "name", object.Name, _context);
        Apply(node, object);
        --_depth;
        return object;
    }

    // Each value falls back to what the object already has, so this serves new objects and
    // overrides alike. Components come before the loose fields, which look for their owner among
    // them.
    void Apply(const DataNode& node, Blueprint& object) {
        object.IsActive = ReadOr(node, "active", object.IsActive, _context);
        object.Layer = ReadOr(node, "layer", object.Layer, _context);
        object.Position = ReadOr(node, "position", object.Position, _context);
        object.Rotation = ReadOr(node, "rotation", object.Rotation, _context);
        object.Scale = ReadOr(node, "scale", object.Scale, _context);
        if (const DataNode* components = node.Find("components")) AddParts(*components, object);
        SetFields(node, object);
        if (const DataNode* children = node.Find("children")) AddChildren(*children, object);
        // The slot is set last: the children above still go to the prefab's own slot, and the new
        // one may name a child that was just added.
        if (const DataNode* slot = node.Find("slot")) {
            object.Slot = slot->Text();
            if (!FindBelow(object, object.Slot)) slot->Fail("the slot names no child");
        }
    }

    /// A key that means nothing else sets the field of the first component that has one so named.
    void SetFields(const DataNode& node, Blueprint& object) const {
        const DataNode* prefab = node.Find("prefab");
        const DataNode* parameters =
            prefab ? _context.Files.Data(Blueprint::FOLDER + prefab->Text()).Find("params")
                   : nullptr;
        for (const DataNode::Entry& entry : node.Entries()) {
            const std::string& key = entry.Name();
            // Arguments were used up when the prefab was expanded, so they are not taken for
            // fields too.
            if (IsObjectKey(key) || (parameters && parameters->Find(key))) continue;
            const auto owner = std::ranges::find_if(object.Components, [&](const auto& part) {
                return part.Kind.Type->FindMember(key, nullptr).has_value();
            });
            if (owner == object.Components.end()) {
                entry.Key.Fail(prefab ? fmt::format("the prefab has no parameter '{}'", key)
                                      : fmt::format("an object has no '{}'", key));
            }
            // This is merged after `components` has been applied, so a loose key wins over the
            // same field listed there.
            owner->Fields = owner->Fields.MergedWith(node.WithEntries({entry}));
        }
    }

    /// A component of a type that the prefab already has overrides that one's fields.
    void AddParts(const DataNode& list, Blueprint& object) const {
        // New parts are kept apart so that only inherited ones are matched. If the prefab has an
        // `Image`, the list `Image, Text, Text` overrides it and adds two texts. It also keeps
        // `inherited` valid, as the searched list does not grow.
        std::vector<Blueprint::Part> added;
        for (const DataNode& item : list.Items()) {
            if (!item.IsScalar() && item.Entries().size() != 1) {
                item.Fail("expected a component's type, with its fields below it");
            }
            const DataNode& name = item.IsScalar() ? item : item.Entries()[0].Key;
            const TypeRegistry::Entry* kind = Use<TypeRegistry>().Find(name.Text());
            // Types that are registered but cannot be made as components are refused here too.
            if (!kind || !kind->MakeComponent) {
                name.Fail(fmt::format("unknown component '{}'", name.Text()));
            }
            const auto inherited = std::ranges::find(
                object.Components, kind->Type, [](const auto& part) { return part.Kind.Type; });
            Override(inherited == object.Components.end()
                         ? added.emplace_back(Blueprint::Part{*kind})
                         : *inherited,
                     name, item.IsScalar() ? DataNode() : item.Entries()[0].Value);
        }
        std::ranges::move(added, std::back_inserter(object.Components));
    }

    void Override(Blueprint::Part& part, const DataNode& name, const DataNode& fields) const {
        std::vector<DataNode::Entry> entries = fields.Entries();
        // `enabled` sets the part's flag and must not reach the component as a field.
        std::erase_if(entries, [](const auto& entry) { return entry.Name() == "enabled"; });
        part.IsEnabled = ReadOr(fields, "enabled", part.IsEnabled, _context);
        part.Fields = part.Fields.MergedWith(name.WithEntries(std::move(entries)));
    }

    /// A child whose name is a path in the prefab overrides the object there.
    void AddChildren(const DataNode& list, Blueprint& object) {
        // Held back until the end, so two new children with one name in the same list do not
        // override each other.
        std::vector<Blueprint> added;
        for (const DataNode& child : list.Items()) {
            if (!IsWanted(child)) continue;
            const DataNode* name = child.Find("name");
            // A child with a prefab of its own is added as new, even beside an inherited one of
            // the same name.
            const bool mayOverride = name && !child.Find("prefab");
            if (Blueprint* inherited = mayOverride ? FindBelow(object, name->Text()) : nullptr) {
                Apply(child, *inherited);
            } else if (name && name->Text().find('/') != std::string::npos) {
                name->Fail(fmt::format("there is no object '{}' to override", name->Text()));
            } else {
                added.push_back(Expand(child));
            }
        }
        // The slot is sure to be found: it is either empty, meaning the object itself, or was
        // checked in `Apply`.
        std::ranges::move(added, std::back_inserter(FindBelow(object, object.Slot)->Children));
    }

    ReadContext _context;
    int _depth = 0;
};

} // namespace

Blueprint Blueprint::FromData(const DataNode& node, const ReadContext& context) {
    // Nobody uses the outermost file as a prefab, so its parameters keep their defaults.
    return Expander(context.Files).ExpandFile(node, {});
}

} // namespace Vornhal
