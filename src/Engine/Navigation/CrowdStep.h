#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "Engine/Navigation/AvoidanceSampler.h"

class dtCrowd;
class dtNavMeshQuery;
struct dtCrowdAgent;

namespace Vornhal {

/// Moves a crowd's agents on by one frame, as the crowd's own update does for agents that walk to
/// targets over a mesh that never changes. It leaves out what such agents cannot need: checks that
/// the mesh is still there, paths searched for in slices, links off the mesh, and every query for
/// an agent that stands where nobody pushes it. Neighbours are found in a grid of cells as wide as
/// their range, each pair once, so that a dense crowd costs little more a neighbour than a sparse
/// one. And an agent chooses its way round the others afresh at most 15 times a second, and
/// only when its own way is not clear.
class CrowdStep {
public:
    /// `replan` gives an agent, by its index, a whole new corridor to its target.
    CrowdStep(dtCrowd& crowd, std::function<void(int)> replan);
    ~CrowdStep();
    CrowdStep(const CrowdStep&) = delete;
    CrowdStep& operator=(const CrowdStep&) = delete;

    void Run(float delta);

private:
    /// An agent in the grid, with what telling its neighbours needs.
    struct Placed {
        std::int32_t Column;
        std::int32_t Row;
        int Index;
        float Position[3];
        float Height;
        float Range;

        bool operator<(const Placed& other) const {
            return std::tie(Column, Row, Index) < std::tie(other.Column, other.Row, other.Index);
        }
    };

    /// Where the mesh last put an agent. Put there again, it stays.
    struct Settled {
        float Position[3] = {NAN, NAN, NAN};
        unsigned Polygon = 0;
    };

    /// When an agent last chose its way round the others.
    struct Plan {
        float Age = 0;
        bool WasAvoiding = false;
        /// Its own way was clear of the others.
        bool WasClear = false;
        /// The last step in which it walked.
        std::uint64_t LastStep = 0;
    };

    /// An agent as its neighbours push it: its place, size and wanted velocity on the ground.
    struct Body {
        float X, Z, Radius, WantX, WantZ;
        float PushX, PushZ;
        int Index;
        int FirstTouch, Touches;
    };

    dtCrowdAgent& Agent(int index) const { return *_agents[index]; }
    void ReplanCutShortPaths(float delta);
    void FindNeighbours();
    void MeetNeighbours(const Placed& one, const Placed& other);
    void Steer();
    void PlanVelocities(float delta);
    void Move(float delta);
    void PushApart();
    void KeepOnMesh();

    dtCrowd& _crowd;
    dtNavMeshQuery& _query;
    std::function<void(int)> _replan;
    /// Every place for an agent, by its index.
    std::vector<dtCrowdAgent*> _agents;
    /// Indices of the agents that take part, in the crowd's order.
    std::vector<int> _walkers;
    std::vector<Placed> _grid;
    /// By the index of the agent.
    std::vector<Settled> _settled;
    std::vector<Plan> _plans;
    std::uint64_t _steps = 0;
    AvoidanceSampler _sampler;
    std::vector<Body> _bodies;
    /// The neighbours of each body, as indices of bodies.
    std::vector<int> _touches;
    std::vector<int> _bodyOf;
};

} // namespace Vornhal
