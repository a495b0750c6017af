#pragma once

#include "Engine/Flow/Unit.h"

namespace Vornhal::Flows {

/// Runs one flow graph of assets/stories in its scene. The graph is checked as the scene loads.
/// docs/authoring.md gives its format.
class FlowMachine final : public Component {
public:
    static void Describe(Type<FlowMachine>& type);

    /// Starts every flow that listens to the hook.
    void Trigger(const std::string& hook);
    void StartFlow(const Branch& steps) { StartRoutine(RunFlow(steps)); }

    /// Ends every flow.
    void Stop() { StopAllRoutines(); }

    const std::vector<std::unique_ptr<Unit>>& Units() const { return _units; }

    /// A flow has stopped with an error, which has been logged.
    Event<> Failed;

private:
    void Link(const DataNode& fields);
    void InjectUnits(Container& container);
    Routine RunFlow(const Branch& steps);

    DataNode _graph;
    std::vector<std::unique_ptr<Unit>> _units;
    std::vector<const EventUnit*> _starts;
};

} // namespace Vornhal::Flows
