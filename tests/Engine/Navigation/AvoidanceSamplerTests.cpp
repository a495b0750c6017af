/*
 * Holds the game's velocity sampler against two kinds of evidence. The first test feeds Detour's
 * own query and the sampler the same random circles and walls, call for call, and compares the
 * velocities they pick. The second asks the yes-or-no question of IsClear in small layouts whose
 * answers can be worked out by hand. Obstacles pile up in a sampler until it is reset, so the
 * first test resets both before each situation and the second makes a new one for each case.
 */
#include "Engine/Navigation/AvoidanceSampler.h"

#include <DetourObstacleAvoidance.h>

#include <random>

#include <gmock/gmock.h>

namespace Vornhal {
namespace {

/// In random crowds and among random walls, it chooses exactly what the crowd's own sampler does.
TEST(AvoidanceSampler, ChoosesAsTheCrowdsOwnSamplerDoes) {
    struct Pattern {
        unsigned char Divisions, Rings, Depth;
        float Horizon;
    };
    // The crowd's own defaults, the game's coarse search and a finer one. With an even number of
    // divisions the crowd's sampler reads one sample that it never set, so none is tried here.
    const std::vector<Pattern> patterns{{7, 2, 5, 2.5f}, {5, 2, 2, 1}, {9, 3, 3, 1.5f}};

    // The seed is fixed, so a failing situation comes back on the next run with the same standard
    // library. All draws share this one stream, so adding or moving a draw changes every situation
    // after it.
    std::mt19937 dice(7);
    const auto spread = [&](float reach) {
        return std::uniform_real_distribution<float>(-reach, reach)(dice);
    };
    // Braces evaluate their elements from left to right, so x, y and z are drawn in a fixed order.
    // Heights stay within 5 cm, which keeps the crowd almost flat.
    const auto near = [&](float reach) {
        return std::array<float, 3>{spread(reach), spread(0.05f), spread(reach)};
    };

    // Room for 6 circles and 8 segments, the most that the loops below can draw. Detour silently
    // drops what goes beyond its room, so drawing more would make the two samplers see different
    // obstacles.
    dtObstacleAvoidanceQuery* theirs = dtAllocObstacleAvoidanceQuery();
    theirs->init(6, 8);
    AvoidanceSampler mine;
    for (const Pattern& pattern : patterns) {
        // Filled in by position, so the order must be that of Detour's struct. The 33 is its grid
        // size, which the adaptive search does not use.
        const dtObstacleAvoidanceParams params{0.4f,
                                               2,
                                               0.75f,
                                               0.75f,
                                               2.5f,
                                               pattern.Horizon,
                                               33,
                                               pattern.Divisions,
                                               pattern.Rings,
                                               pattern.Depth};
        for (int situation = 0; situation < 300; ++situation) {
            theirs->reset();
            mine.Reset();
            const auto position = near(5);
            // The count is drawn once, from 0 to 6 with both ends included, so some situations
            // have nobody in them.
            for (int i = std::uniform_int_distribution(0, 6)(dice); i > 0; --i) {
                auto at = near(1.4f);
                for (int axis = 0; axis < 3; ++axis) at[axis] += position[axis];
                const auto velocity = near(2.6f), desired = near(2.6f);
                const float radius = 0.3f + spread(0.1f);
                theirs->addCircle(at.data(), radius, velocity.data(), desired.data());
                mine.AddCircle(at.data(), radius, velocity.data(), desired.data());
            }
            // The last wall drawn has i == 1, so a touching wall turns up in situations 0, 5, 10
            // and so on, provided that at least one wall was drawn.
            for (int i = std::uniform_int_distribution(0, 8)(dice); i > 0; --i) {
                auto from = near(1.5f), to = near(1.5f);
                for (int axis = 0; axis < 3; ++axis) {
                    from[axis] += position[axis];
                    to[axis] += position[axis];
                }
                // Now and then a wall that the agent touches.
                if (i == 1 && situation % 5 == 0) from = position;
                theirs->addSegment(from.data(), to.data());
                mine.AddSegment(from.data(), to.data());
            }
            const auto velocity = near(2.6f), desired = near(2.6f);
            // Situations 0, 7, 14 and so on have a top speed of zero, where nothing may be divided
            // by the speed. In the others the drawn velocities may still exceed the top speed,
            // since 2.6 along both x and z makes about 3.7.
            const float mostSpeed = situation % 7 == 0 ? 0 : 2.6f;
            float expected[3], chosen[3];
            theirs->sampleVelocityAdaptive(position.data(), 0.4f, mostSpeed, velocity.data(),
                                           desired.data(), expected, &params, nullptr);
            mine.Sample(position.data(), 0.4f, mostSpeed, velocity.data(), desired.data(), chosen,
                        params);
            // The elements are compared exactly, without a tolerance, so even a different order of
            // float operations in the sampler can fail here. The cast prints the divisions as a
            // number instead of a character.
            EXPECT_THAT(chosen, testing::ElementsAreArray(expected))
                << int(pattern.Divisions) << " divisions, situation " << situation;
        }
    }
    dtFreeObstacleAvoidanceQuery(theirs);
}

/// An agent walking along x at 1.5 m/s, with a horizon of a second.
TEST(AvoidanceSampler, TellsWhetherTheWayAheadIsClear) {
    struct Case {
        const char* Name;
        std::vector<std::array<float, 3>> Others; // Standing still, 0.4 m wide.
        std::vector<std::array<float, 6>> Walls;
        bool IsClear;
    };
    // In one second the agent covers 1.5 m, and two radii of 0.4 m touch at 0.8 m. Somebody 2 m
    // ahead is touched after 1.2 m, or 0.8 s, which is within the horizon; at 4 m it takes 3.2 m,
    // or about 2.1 s. To the side, 1.5 m is more than 0.8 m, so they pass.
    const std::vector<Case> cases{
        {"alone", {}, {}, true},
        {"somebody 2 m ahead", {{2, 0, 0}}, {}, false},
        {"somebody 4 m ahead", {{4, 0, 0}}, {}, true},
        {"somebody behind", {{-1, 0, 0}}, {}, true},
        {"somebody to one side", {{0.5f, 0, 1.5f}}, {}, true},
        {"a wall across the way", {}, {{0.5f, 0, -1, 0.5f, 0, 1}}, false},
        {"a wall alongside", {}, {{-1, 0, 1, 3, 0, 1}}, true},
    };
    const float position[3] = {0, 0, 0}, velocity[3] = {1.5f, 0, 0};
    const float still[3] = {0, 0, 0};
    for (const Case& each : cases) {
        AvoidanceSampler sampler;
        for (const auto& other : each.Others) sampler.AddCircle(other.data(), 0.4f, still, still);
        // A wall is six numbers, its start and then its end, so the end begins at the fourth.
        for (const auto& wall : each.Walls) sampler.AddSegment(wall.data(), wall.data() + 3);
        EXPECT_EQ(sampler.IsClear(position, 0.4f, velocity, 1), each.IsClear) << each.Name;
    }
}

} // namespace
} // namespace Vornhal
