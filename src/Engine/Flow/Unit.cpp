/*
 * Runs the steps of a branch one after another, and fills that list from the graph.
 */
#include "Engine/Flow/Unit.h"

#include "Engine/Flow/Linker.h"

namespace Vornhal::Flows {

Port::Port(Unit* unit, std::string key, Kind kind) : _key(std::move(key)), _kind(kind) {
    // Ports sign on in the order in which the unit declares them. The linker's short forms use the
    // first port or output, so reordering the members changes what graphs mean.
    unit->_ports.push_back(this);
}

Routine Action::Run() {
    Act();
    co_return;
}

Routine Branch::Run() const {
    for (Unit* step : _steps) {
        try {
            co_await step->Run();
        } catch (const DataError&) {
            // Passed on unchanged, so that an outer branch does not replace the place named by an
            // inner one.
            throw;
        } catch (const std::exception& error) {
            step->_place.Fail(error.what());
        }
    }
}

void Branch::Connect(const DataNode& node, Linker& linker) {
    for (const DataNode& item : node.Items()) {
        Unit* step = _steps.emplace_back(&linker.MakeUnit(item));
        if (!step->IsStep()) item.Fail("this unit is no step");
    }
}

} // namespace Vornhal::Flows
