/*
 * Loads small scenes of slabs, lets a surface make a mesh of them and walks agents over it by
 * stepping the runtime. The fixture's tests share one layout and check the way round an obstacle,
 * passing head-on, and places that have no mesh. The crowd test writes a larger scene of its own
 * and watches the distances between agents throughout. In both, component types are registered
 * before the scene is loaded, and one frame is stepped before any destination is set.
 */
#include "Engine/Navigation/NavMeshAgent.h"
#include "Support/Engine/Slab.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

/// A field with a low table in the middle, an islet beside it and a sea bed below.
class Navigation : public testing::Test {
protected:
    Navigation() {
        Use<TypeRegistry>().Add<Slab, NavMeshSurface, NavMeshAgent>();
        // With slabs one unit wide, the ground reaches from -10 to 10, the islet from 18 to 22
        // along x, and the table covers x from -2 to 2 and z from -4 to 4. The sea bed at -0.3
        // lies under the sea level of -0.2. The agents come back in the order of the scene, West
        // before East.
        const auto agents = _runtime
                                .LoadScene(R"(
            children:
              - { name: West, position: [-6, 0, 0], components: [NavMeshAgent] }
              - { name: East, position: [6, 0, 6], components: [NavMeshAgent] }
              - components: [NavMeshSurface: { ground: Ground, obstacles: Table, seaLevel: -0.2 }]
              - { name: Table, position: [0, 1, 0], scale: [4, 1, 8], components: [Slab] }
              - name: Ground
                children:
                  - { scale: 20, components: [Slab] }
                  - { position: [20, 0, 0], scale: 4, components: [Slab] }
                  - { position: [0, -0.3, 0], scale: 60, components: [Slab] })")
                                .Root()
                                .GetComponentsInChildren<NavMeshAgent>();
        _west = agents[0];
        _east = agents[1];
        _runtime.StepFrames(1);
    }

    // Measures along the ground alone, so a difference in height between the agent and the point
    // does not count.
    static float Gap(const NavMeshAgent& agent, Vector3 point) {
        return glm::length((agent.Owner().Position() - point) * Vector3(1, 0, 1));
    }

    TestRuntime _runtime;
    NavMeshAgent* _west;
    NavMeshAgent* _east;
};

TEST_F(Navigation, AnAgentWalksRoundAnObstacleAndStandsWhileStopped) {
    ASSERT_TRUE(_west->SetDestination({6, 0, 0}));
    // The straight line is 12 m but crosses the table. By its bare corners at x = -2 and x = 2, z
    // = 4, the way is 5.66 + 4 + 5.66 = 15.3 m, and keeping clear of them adds a little.
    EXPECT_NEAR(_west->RemainingDistance(), 15.7, 0.7);

    _runtime.StepSeconds(1);
    _west->IsStopped = true;
    // The position must stay exactly the same for a second. The destination is not set again
    // afterwards, so a stopped agent has to remember where it was going.
    const Vector3 halt = _west->Owner().Position();
    _runtime.StepSeconds(1);
    EXPECT_EQ(_west->Owner().Position(), halt);

    _west->IsStopped = false;
    // The condition is also a check: whenever it is asked, the agent must be outside the table.
    // Taking absolute values folds the table's four quarters into one.
    EXPECT_TRUE(_runtime.StepUntil(
        [&] {
            const Vector3 at = glm::abs(_west->Owner().Position());
            EXPECT_FALSE(at.x < 2 && at.z < 4);
            return _west->RemainingDistance() == 0;
        },
        9));
    EXPECT_LT(Gap(*_west, {6, 0, 0}), 0.1);
    EXPECT_GT(_west->Owner().Forward().x, 0.5);
}

TEST_F(Navigation, AgentsPassEachOtherAndArriveAtAnySpeedAndFrameRate) {
    // Two ordinary frame rates and a very coarse one: at 4 m/s a frame of 0.3 s is a stride of 1.2
    // m. At z = 7 both agents are clear of the table, so their straight paths meet head-on.
    for (const auto& [speed, frame] : {std::pair(2.f, 1 / 60.f), {9.f, 1 / 60.f}, {4.f, 0.3f}}) {
        _west->Warp({-6, 0, 7});
        _east->Warp({6, 0, 7});
        _west->Speed = _east->Speed = speed;
        _west->SetDestination({6, 0, 7});
        _east->SetDestination({-6, 0, 7});
        // The 12 m take 12 / speed seconds, and 4 more are allowed for giving way: 10 s at 2 m/s,
        // 7 s at 4 m/s.
        for (float time = 0; time < 12 / speed + 4; time += frame) _runtime.Step(frame);

        EXPECT_LT(Gap(*_west, {6, 0, 7}), 0.1) << speed;
        EXPECT_LT(Gap(*_east, {-6, 0, 7}), 0.1) << speed;
    }
}

TEST_F(Navigation, TheSeaAndWhatCannotBeReachedAreNotOnTheMesh) {
    NavMeshSurface& surface = *NavMeshSurface::Current();
    EXPECT_FALSE(surface.SamplePosition({20, 0, 0}, 3));
    // Without a limit the search leaves the islet and ends at the near edge of the main ground, a
    // little inside x = 10.
    EXPECT_NEAR(surface.SamplePosition({20, 0, 0}, FLT_MAX)->x, 9.7, 0.4);

    _west->Warp({-15, 0, 0});
    EXPECT_FALSE(_west->IsOnNavMesh());
    EXPECT_FALSE(_west->SetDestination({0, 0, 0}));
}

/// Two rows that swap sides, through each other: nobody walks through another, and all arrive.
TEST(Crowd, TwoRowsPassThroughEachOtherAndArrive) {
    constexpr int EACH_ROW = 12;
    TestRuntime runtime;
    Use<TypeRegistry>().Add<Slab, NavMeshSurface, NavMeshAgent>();
    std::string scene = R"(
        children:
          - components: [NavMeshSurface: { ground: Ground }]
          - { name: Ground, scale: 24, components: [Slab] })";
    // Agents 0 to 11 stand at z = -6 and 12 to 23 at z = 6, both from x = -5.5 to 5.5, a metre
    // apart. The line break and indentation carry on the YAML list above, and doubled braces are
    // how fmt writes a single one.
    for (int i = 0; i < 2 * EACH_ROW; ++i) {
        scene += fmt::format(
            "\n          - {{ position: [{}, 0, {}], components: [NavMeshAgent] }}",
            static_cast<float>(i % EACH_ROW) - (EACH_ROW - 1) / 2.f, i < EACH_ROW ? -6 : 6);
    }
    auto agents = runtime.LoadScene(scene).Root().GetComponentsInChildren<NavMeshAgent>();
    runtime.StepFrames(1);
    std::vector<Vector3> targets;
    for (NavMeshAgent* agent : agents) {
        const Vector3 at = agent->Owner().Position();
        // Mirroring z sends each agent to the place of the one opposite, so every column meets
        // head-on.
        targets.push_back({at.x, 0, -at.z});
        ASSERT_TRUE(agent->SetDestination(targets.back()));
    }

    float closest = FLT_MAX;
    // All 276 pairs are measured in each of the 1,200 frames, from centre to centre, so a brief
    // overlap on the way is caught as well as one at the end.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        runtime.StepFrames(1);
        for (std::size_t i = 0; i < agents.size(); ++i) {
            for (std::size_t j = i + 1; j < agents.size(); ++j) {
                const Vector3 gap = agents[i]->Owner().Position() - agents[j]->Owner().Position();
                closest = std::min(closest, glm::length(Vector3(gap.x, 0, gap.z)));
            }
        }
    }
    EXPECT_GT(closest, 0.3f);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        const Vector3 at = agents[i]->Owner().Position();
        EXPECT_LT(glm::length(Vector3(at.x - targets[i].x, 0, at.z - targets[i].z)), 0.1f) << i;
    }
}

} // namespace
} // namespace Vornhal
