/*
 * Turns graph nodes into units and connects them by recursion. MakeUnit creates and names a unit,
 * then ConnectPorts hands each setting to its port, whose Connect may call back for nested units,
 * outputs or objects. Names are resolved as the reading goes, so the order of the text matters.
 * The linker owns the units until TakeUnits hands them over.
 */
#include "Engine/Flow/Linker.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Flow/UnitRegistry.h"

namespace Vornhal::Flows {
namespace {

constexpr auto NAME_KEY = "as";

struct Pose {
    static void Describe(Type<Pose>& type) {
        type.Required("position", &Pose::Position)
            .Field("rotation", &Pose::Rotation)
            .Field("scale", &Pose::Scale);
    }

    Vector3 Position{0};
    // Rotation and scale are optional and keep these values when the file leaves them out.
    Quaternion Rotation{1, 0, 0, 0};
    Vector3 Scale{1};
};

/// With no key, the unit's first output.
const AnyOutput& OutputOf(const Unit& unit, std::string_view key, const DataNode& node) {
    for (const Port* port : unit.Ports()) {
        if (port->GetKind() == Port::Kind::Output && (key.empty() || port->Key() == key)) {
            // The cast relies on the kind alone, so a port class that passes Kind::Output must
            // derive from AnyOutput.
            return static_cast<const AnyOutput&>(*port);
        }
    }
    node.Fail("that unit has no such output");
}

} // namespace

Unit& Linker::MakeUnit(const DataNode& node, const std::string& name) {
    if (!node.IsScalar() && node.Entries().size() != 1) {
        node.Fail("expected a unit's name, with its ports below it");
    }
    const DataNode& type = node.IsScalar() ? node : node.Entries()[0].Key;
    const UnitRegistry::Entry* kind = Use<UnitRegistry>().Find(type.Text());
    if (!kind) type.Fail(fmt::format("unknown unit '{}'", type.Text()));

    // The list holds pointers, so this reference stays good when nested units make the list grow.
    Unit& unit = *_units.emplace_back(kind->Make());
    unit._machine = &_machine;
    unit._place = type;

    // Anything but a map of ports is meant for the unit's first port.
    DataNode settings = node.IsScalar() ? DataNode() : node.Entries()[0].Value;
    // Repeat: 3 becomes Repeat: { Times: 3 }, since Times is the first port that Repeat declares.
    if ((settings.IsScalar() || settings.IsList()) && !unit.Ports().empty()) {
        settings = type.WithEntries({{type.WithText(unit.Ports()[0]->Key()), settings}});
    }
    const std::string alias = ReadOr(settings, NAME_KEY, name, _context);
    // The name is taken before the ports are connected, so a unit's own inputs can refer to it.
    // The emplace changes nothing when the name is in use, and reports that as false.
    if (!alias.empty() && !_named.emplace(alias, &unit).second) {
        type.Fail(fmt::format("another unit is named '{}'", alias));
    }
    // Define may add ports that the settings name, so it must come before ConnectPorts. The short
    // form above sees just the ports made by the constructor.
    unit.Define(settings, _context);
    ConnectPorts(unit, settings);
    return unit;
}

const AnyOutput* Linker::FindOutput(const DataNode& node) {
    // The capital letter tells a unit from a pose: { position: ... } is not taken here and is left
    // to FindObject.
    if (node.IsMap() && node.Entries().size() == 1 && std::isupper(node.Entries()[0].Name()[0])) {
        return &OutputOf(MakeUnit(node), "", node);
    }
    if (!node.IsScalar() || !node.Text().starts_with('$')) return nullptr;

    const std::string& text = node.Text();
    // In $door.Item the dot is at 5, which gives the name door and the key Item. In $door it
    // becomes the size, 5, and the key is cut from there too, so it is empty and selects the first
    // output.
    const auto dot = std::min(text.find('.'), text.size());
    const auto unit = _named.find(text.substr(1, dot - 1));
    if (unit == _named.end())
        node.Fail(fmt::format("no unit above is named '{}'", text.substr(1, dot - 1)));
    return &OutputOf(*unit->second, text.substr(std::min(dot + 1, text.size())), node);
}

SceneObject& Linker::FindObject(const DataNode& node) {
    if (!node.IsMap()) return FindReferredObject(node, _context);
    const auto pose = Read<Pose>(node, _context);
    // Each map read here adds another child to the context's object, so linking itself changes the
    // scene.
    SceneObject& object = _context.Object->CreateChild("Place");
    object.SetPosition(pose.Position);
    object.SetRotation(pose.Rotation);
    object.SetLocalScale(pose.Scale);
    return object;
}

void Linker::ConnectPorts(Unit& unit, const DataNode& settings) {
    const std::string& type = unit._place.Text();
    for (const DataNode::Entry& entry : settings.Entries()) {
        if (entry.Name() == NAME_KEY) continue;
        const auto port = std::ranges::find(unit.Ports(), entry.Name(), &Port::Key);
        if (port == unit.Ports().end())
            entry.Key.Fail(fmt::format("{} has no port '{}'", type, entry.Name()));
        (*port)->Connect(entry.Value, *this);
    }
    for (const Port* port : unit.Ports()) {
        // An input with a default has the kind Input, so it passes here and keeps its fallback.
        if (port->GetKind() == Port::Kind::RequiredInput && !settings.Find(port->Key())) {
            unit._place.Fail(fmt::format("{} needs its input '{}'", type, port->Key()));
        }
    }
}

} // namespace Vornhal::Flows
