#pragma once

#include "Engine/Flow/Unit.h"

namespace Vornhal::Flows {

/// A value output, whatever its type.
class AnyOutput : public Port {
public:
    /// The type in which its values travel.
    virtual const std::type_info& Carries() const = 0;
    virtual std::any Get() const = 0;

    void Connect(const DataNode& node, Linker&) final { node.Fail("an output takes no value"); }

protected:
    AnyOutput(Unit* unit, std::string key) : Port(unit, std::move(key), Kind::Output) {}
};

/// Turns a graph's text into connected units. A name must be given before it is used.
class Linker {
public:
    Linker(FlowMachine& machine, ReadContext context) : _machine(machine), _context(context) {}

    /// From `UnitName`, or `UnitName: { Port: ..., as: name }`.
    Unit& MakeUnit(const DataNode& node, const std::string& name = "");

    /// What `$name`, `$name.Port` or a unit written in place gives; null for a plain value.
    const AnyOutput* FindOutput(const DataNode& node);

    /// The object at a path, or a new one from `{ position, rotation, scale }`.
    SceneObject& FindObject(const DataNode& node);

    const ReadContext& Context() const { return _context; }
    std::vector<std::unique_ptr<Unit>> TakeUnits() { return std::move(_units); }

private:
    void ConnectPorts(Unit& unit, const DataNode& settings);

    FlowMachine& _machine;
    ReadContext _context;
    std::vector<std::unique_ptr<Unit>> _units;
    std::map<std::string, Unit*> _named;
};

} // namespace Vornhal::Flows
