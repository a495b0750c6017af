#include "Engine/Flow/FlowMachine.h"
#include "Engine/Flow/UnitRegistry.h"
#include "Engine/Flow/ValuePorts.h"
#include "Engine/Scene/MethodCall.h"

namespace Vornhal::Flows {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

struct CustomEvent final : EventUnit {
    Input<std::string> Name{this, "Name"};

    std::string Hook() const override { return Name(); }
};

/// Starts the flows of that name, and goes on without waiting for them.
struct TriggerEvent final : Action {
    Input<std::string> Name{this, "Name"};

    void Act() override { Machine().Trigger(Name()); }
};

/// Starts its steps as a flow of their own, and goes on without waiting for them.
struct Meanwhile final : Action {
    Branch Do{this, "Do"};

    void Act() override { Machine().StartFlow(Do); }
};

struct Repeat final : Unit {
    Input<int> Times{this, "Times"};
    Branch Do{this, "Do"};

    Routine Run() override {
        for (int left = Times(); left > 0; --left) co_await Do.Run();
    }
};

struct ForEach final : Unit {
    Input<Objects> Items{this, "Items"};
    Output<Ref<SceneObject>> Item{this, "Item", [this] { return _item; }};
    Branch Do{this, "Do"};

    Routine Run() override {
        const Objects items = Items();
        for (const auto& item : items) {
            _item = item;
            co_await Do.Run();
        }
    }

    Ref<SceneObject> _item;
};

/// Reads its input each time it is entered, and gives all that it has read so far.
template <class T>
struct Collector : Action {
    Input<std::vector<T>> Add{this, "Add"};
    Output<std::vector<T>> Items{this, "Items", [this] { return _items; }};

    void Act() override { std::ranges::move(Add(), std::back_inserter(_items)); }

    std::vector<T> _items;
};

struct CollectObjects final : Collector<Ref<SceneObject>> {};
struct CollectIds final : Collector<int> {};

struct Call final : Action {
    Input<MethodCall> Method{this, "Method"};

    void Act() override { Method()(); }
};

} // namespace

UnitRegistry::UnitRegistry() {
    Add<CustomEvent>("Built in", "Custom event");
    Add<TriggerEvent>("Built in", "Trigger a custom event");
    Add<Meanwhile>("Built in", "Start another flow");
    Add<Repeat>("Built in", "Repeat");
    Add<ForEach>("Built in", "For each object");
    Add<CollectObjects>("Built in", "Collect objects");
    Add<CollectIds>("Built in", "Collect ids");
    Add<Call>("Built in", "Call a method");
}

} // namespace Vornhal::Flows
