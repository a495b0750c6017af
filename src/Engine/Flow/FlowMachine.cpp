/*
 * Builds the units of a graph while the component's fields are checked, and later starts flows
 * from its events. Link must run before InjectUnits, which would otherwise find no units to give
 * services to. The machine owns the units, while _starts and the units' ports point into them.
 */
#include "Engine/Flow/FlowMachine.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Flow/Linker.h"

namespace Vornhal::Flows {
namespace {

struct GraphFile {
    static void Describe(Type<GraphFile>& type) {
        type.Field("values", &GraphFile::Values).Required("flows", &GraphFile::Flows);
    }

    DataNode Values;
    DataNode Flows;
};

} // namespace

void FlowMachine::Describe(Type<FlowMachine>& type) {
    type.Required("graph", &FlowMachine::_graph)
        .Check(&FlowMachine::Link)
        .Inject(&FlowMachine::InjectUnits);
}

void FlowMachine::Trigger(const std::string& hook) {
    for (const EventUnit* start : _starts) {
        if (start->Hook() == hook) StartFlow(start->Then);
    }
}

void FlowMachine::Link(const DataNode&) {
    Linker linker(*this, {Use<Assets>(), &Owner()});
    // A scalar names a file under stories/, and anything else is the graph itself, written in
    // place.
    const auto file = Read<GraphFile>(
        _graph.IsScalar() ? Use<Assets>().Data("stories/" + _graph.Text(), _graph) : _graph,
        linker.Context());
    // Values are made before the flows, under their keys, so that a flow can refer to them with a
    // dollar sign.
    for (const DataNode::Entry& value : file.Values.Entries())
        linker.MakeUnit(value.Value, value.Name());
    for (const DataNode& flow : file.Flows.Items()) {
        _starts.push_back(dynamic_cast<const EventUnit*>(&linker.MakeUnit(flow)));
        if (!_starts.back()) flow.Fail("a flow begins with an event");
    }
    // Only the owning pointers move, so the addresses held in _starts stay good.
    _units = linker.TakeUnits();
}

void FlowMachine::InjectUnits(Container& container) {
    for (const auto& unit : _units) {
        for (const auto& inject : unit->_injections) inject(container);
    }
}

// The routine keeps this reference while it is suspended, so the branch must outlive the flow.
Routine FlowMachine::RunFlow(const Branch& steps) {
    try {
        co_await steps.Run();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Failed.Raise();
    }
}

} // namespace Vornhal::Flows
