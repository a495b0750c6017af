#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class dtCrowd;
class dtNavMeshQuery;
class dtObstacleAvoidanceQuery;
struct dtCrowdAgent;

namespace Vornhal {

/// Moves a crowd's agents on by one frame, as the crowd's own update does for agents that walk to
/// targets over a mesh that never changes. It leaves out what such agents cannot need: checks that
/// the mesh is still there, paths searched for in slices, links off the mesh, and every query for
/// an agent that stands where nobody pushes it. Neighbours are found through a grid of cells as
/// wide as their range, so that a dense crowd costs no more a neighbour than a sparse one.
class CrowdStep {
public:
    /// `replan` gives an agent, by its index, a whole new corridor to its target.
    CrowdStep(dtCrowd& crowd, std::function<void(int)> replan);
    ~CrowdStep();
    CrowdStep(const CrowdStep&) = delete;
    CrowdStep& operator=(const CrowdStep&) = delete;

    void Run(float delta);

private:
    struct Placed {
        std::int64_t Cell;
        int Index;
        auto operator<=>(const Placed&) const = default;
    };

    /// Where the mesh last put an agent. Put there again, it stays.
    struct Settled {
        float Position[3] = {NAN, NAN, NAN};
        unsigned Polygon = 0;
    };

    void ReplanCutShortPaths(float delta);
    void FindNeighbours();
    void Steer();
    void PlanVelocities();
    void Move(float delta);
    void PushApart();
    void KeepOnMesh();

    dtCrowd& _crowd;
    dtNavMeshQuery& _query;
    std::function<void(int)> _replan;
    std::unique_ptr<dtObstacleAvoidanceQuery, void (*)(dtObstacleAvoidanceQuery*)> _avoidance;
    /// Indices of the agents that take part, in the crowd's order.
    std::vector<int> _walkers;
    std::vector<Placed> _grid;
    /// By the index of the agent.
    std::vector<Settled> _settled;
    float _cellSize = 1;
};

} // namespace Vornhal
