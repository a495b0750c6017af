/*
 * Runs flow graphs written as YAML and checks what their steps do and when. Load stores a graph as
 * an asset and loads a scene whose machine uses it, Trigger sets off an event's flow, and stepping
 * the runtime lets waiting steps go on. The units below write to one diary, whose text shows the
 * order in which they ran.
 */
#include "Engine/Flow/FlowMachine.h"
#include "Engine/Flow/UnitRegistry.h"
#include "Engine/Flow/ValuePorts.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal::Flows {
namespace {

struct Diary {
    std::string Text;
};

struct Say final : Action {
    Input<std::string> Word{this, "Word"};
    Input<std::vector<Place>> About{this, "About", {}};
    Service<Diary> Notes{this};

    void Act() override {
        // Throws before anything is written, so the failing step leaves the diary as it was.
        if (Word() == "boom") throw std::runtime_error("lost for words");
        Notes->Text += Word();
        for (const Place& place : About()) Notes->Text += place->Name();
    }
};

struct Sleep final : Unit {
    Input<float> Seconds{this, "Seconds", 1};
    Routine Run() override { co_await WaitForSeconds(Seconds()); }
};

struct Counter final : ValueUnit {
    // Counts its own reads: 1, then 2, shows that an input is worked out anew at each use.
    Output<int> Next{this, "Next", [this] { return ++Reads; }};
    int Reads = 0;
};

class Graphs : public testing::Test {
protected:
    Graphs() {
        Use<TypeRegistry>().Add<FlowMachine>();
        Use<UnitRegistry>().Add<Say>("", "");
        Use<UnitRegistry>().Add<Sleep>("", "");
        Use<UnitRegistry>().Add<Counter>("", "");
    }

    FlowMachine& Load(const std::string& graph) {
        // Has to come before the scene loads, as the machine reads its graph then. Errors quote
        // this path.
        Use<Assets>().Define("stories/play", graph);
        Scene& stage =
            _runtime.LoadScene(R"(
            components: [FlowMachine: { graph: play }]
            children: [{ name: Cast, children: [name: A, name: B] }])",
                               [this](Container& container) { container.BindInstance(_diary); });
        return stage.Root().RequireComponent<FlowMachine>();
    }

    // Declared before the runtime, so it is destroyed after it and outlives the units that write
    // to it.
    Diary _diary;
    TestRuntime _runtime;
};

TEST_F(Graphs, StepsRunInOrderBranchesToTheirEndAndValuesAreReadAnew) {
    Load(R"(
        values: { count: Counter }
        flows:
          - CustomEvent:
              Name: go
              Then:
                - Meanwhile: [Sleep: 1.5, TriggerEvent: aside]
                - ForEach:
                    as: actor
                    Items: Cast/*
                    Do:
                      - Sleep: $count
                      - CollectObjects: { as: seen, Add: $actor }
                      - Repeat: { Times: 2, Do: [Say: { Word: ., About: $actor.Item }] }
                - Say: { Word: "!", About: [$seen, Cast] }
          - CustomEvent: { Name: aside, Then: [Say: "-"] })")
        .Trigger("go");

    // The Meanwhile branch sleeps until 1.5 s and then has the dash written, without holding up
    // the loop. $count is 1 for A and 2 for B, so A is written at 1 s and B at 3 s; a count read
    // only once would bring B at 2 s. At the end $seen holds A and B, and Cast follows them.
    _runtime.StepSeconds(2.9f);
    EXPECT_EQ(_diary.Text, ".A.A-");
    _runtime.StepSeconds(0.2f);
    EXPECT_EQ(_diary.Text, ".A.A-.B.B!ABCast");
}

TEST_F(Graphs, AnErrorStopsItsFlowAndNamesTheStep) {
    FlowMachine& machine =
        Load("flows:\n - CustomEvent: {Name: go, Then: [Sleep,\n Say: boom, Say: more]}");
    int failures = 0;
    const Subscription failed = machine.Failed.Subscribe([&] { ++failures; });
    machine.Trigger("go");
    _runtime.StepSeconds(2);

    EXPECT_EQ(_runtime.TakeErrors("stories/play.yaml:3: lost for words"), 1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(_diary.Text, "");
}

TEST_F(Graphs, AMistakeIsReportedAsTheGraphLoads) {
    const std::pair<std::string, std::string> cases[] = {
        {"Sing", "unknown unit 'Sing'"},
        {"Say", "Say needs its input 'Word'"},
        {"Sleep: {Minutes: 1}", "Sleep has no port 'Minutes'"},
        {"Sleep: soon", "'soon' is no number"},
        {"Say: {Word: {Counter: }}", "'Next' is of the wrong type"},
        {"Sleep: $nobody", "no unit above is named 'nobody'"},
        {"Say: {Word: a, About: Cast/C}", "there is no object 'Cast/C'"},
        {"Counter", "this unit is no step"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Load("flows:\n - CustomEvent:\n    Then:\n     - " + mistake.first); },
                    FailsWith("stories/play.yaml:4: " + mistake.second));
    }
}

} // namespace
} // namespace Vornhal::Flows
