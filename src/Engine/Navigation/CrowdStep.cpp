#include "Engine/Navigation/CrowdStep.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Vornhal {
namespace {

// As in the crowd's own update.
constexpr int CHECK_LOOKAHEAD = 10;
constexpr float TARGET_REPLAN_DELAY = 1;
constexpr int COLLISION_ITERATIONS = 4;
constexpr float COLLISION_RESOLVE_FACTOR = 0.7f;
constexpr int MOST_CIRCLES = 6;
constexpr int MOST_SEGMENTS = 8;

bool HasTarget(const dtCrowdAgent& agent) {
    return agent.targetState != DT_CROWDAGENT_TARGET_NONE &&
           agent.targetState != DT_CROWDAGENT_TARGET_VELOCITY;
}

/// Rows of one column follow each other in order, so three neighbouring cells are one run.
std::int64_t CellKey(std::int64_t column, std::int64_t row) {
    return column * (std::int64_t(1) << 32) + row;
}

std::int64_t CellIndex(float coordinate, float size) {
    return static_cast<std::int64_t>(std::floor(coordinate / size));
}

/// Keeps the nearest, the nearer first, as the crowd does. `distance` is squared.
void AddNeighbour(dtCrowdAgent& agent, int index, float distance) {
    dtCrowdNeighbour* const neighbours = agent.neis;
    const int count = agent.nneis;
    int at = count;
    if (count > 0 && distance < neighbours[count - 1].dist) {
        at = 0;
        while (distance > neighbours[at].dist) ++at;
    } else if (count == DT_CROWDAGENT_MAX_NEIGHBOURS) {
        return;
    }
    const int shifted = std::min(count - at, DT_CROWDAGENT_MAX_NEIGHBOURS - at - 1);
    if (shifted > 0) {
        std::memmove(&neighbours[at + 1], &neighbours[at], sizeof(dtCrowdNeighbour) * shifted);
    }
    neighbours[at] = {index, distance};
    agent.nneis = std::min(count + 1, DT_CROWDAGENT_MAX_NEIGHBOURS);
}

/// How far the end of the path is, up to `range`, if it is one of the corners in sight.
float DistanceToGoal(const dtCrowdAgent& agent, float range) {
    if (agent.ncorners == 0) return range;
    const int last = agent.ncorners - 1;
    if (!(agent.cornerFlags[last] & DT_STRAIGHTPATH_END)) return range;
    return std::min(dtVdist2D(agent.npos, &agent.cornerVerts[last * 3]), range);
}

bool IsAt(const dtCrowdAgent& agent, const float* position) {
    return agent.npos[0] == position[0] && agent.npos[1] == position[1] &&
           agent.npos[2] == position[2];
}

} // namespace

CrowdStep::CrowdStep(dtCrowd& crowd, std::function<void(int)> replan)
    : _crowd(crowd),
      // The crowd's own query: the crowd, too, uses it for changes of its own.
      _query(*const_cast<dtNavMeshQuery*>(crowd.getNavMeshQuery())),
      _replan(std::move(replan)),
      _avoidance(dtAllocObstacleAvoidanceQuery(), dtFreeObstacleAvoidanceQuery) {
    _avoidance->init(MOST_CIRCLES, MOST_SEGMENTS);
}

CrowdStep::~CrowdStep() = default;

void CrowdStep::Run(float delta) {
    _settled.resize(_crowd.getAgentCount());
    _walkers.clear();
    for (int i = 0; i < _crowd.getAgentCount(); ++i) {
        const dtCrowdAgent& agent = *_crowd.getAgent(i);
        if (agent.active && agent.state == DT_CROWDAGENT_STATE_WALKING) _walkers.push_back(i);
    }
    ReplanCutShortPaths(delta);
    FindNeighbours();
    Steer();
    PlanVelocities();
    Move(delta);
    PushApart();
    KeepOnMesh();
}

void CrowdStep::ReplanCutShortPaths(float delta) {
    for (const int index : _walkers) {
        dtCrowdAgent& agent = *_crowd.getEditableAgent(index);
        agent.targetReplanTime += delta;
        const dtPathCorridor& corridor = agent.corridor;
        if (agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
            agent.targetReplanTime > TARGET_REPLAN_DELAY &&
            corridor.getPathCount() < CHECK_LOOKAHEAD &&
            corridor.getLastPoly() != agent.targetRef) {
            _replan(index);
            agent.targetReplanTime = 0;
        }
    }
}

void CrowdStep::FindNeighbours() {
    _cellSize = std::numeric_limits<float>::min();
    _grid.clear();
    for (const int index : _walkers) {
        const dtCrowdAgent& agent = *_crowd.getAgent(index);
        _cellSize = std::max(_cellSize, agent.params.collisionQueryRange);
    }
    for (const int index : _walkers) {
        const float* at = _crowd.getAgent(index)->npos;
        _grid.push_back({CellKey(CellIndex(at[0], _cellSize), CellIndex(at[2], _cellSize)), index});
    }
    std::ranges::sort(_grid);

    for (const int index : _walkers) {
        dtCrowdAgent& agent = *_crowd.getEditableAgent(index);
        const float range = agent.params.collisionQueryRange;
        // The walls near it are gathered again once it has gone a little way.
        if (dtVdist2DSqr(agent.npos, agent.boundary.getCenter()) > dtSqr(range * 0.25f)) {
            agent.boundary.update(agent.corridor.getFirstPoly(), agent.npos, range, &_query,
                                  _crowd.getFilter(agent.params.queryFilterType));
        }

        agent.nneis = 0;
        const std::int64_t column = CellIndex(agent.npos[0], _cellSize);
        const std::int64_t row = CellIndex(agent.npos[2], _cellSize);
        for (std::int64_t nearColumn = column - 1; nearColumn <= column + 1; ++nearColumn) {
            const std::int64_t last = CellKey(nearColumn, row + 1);
            auto other = std::ranges::lower_bound(_grid, Placed{CellKey(nearColumn, row - 1), 0});
            for (; other != _grid.end() && other->Cell <= last; ++other) {
                if (other->Index == index) continue;
                const dtCrowdAgent& neighbour = *_crowd.getAgent(other->Index);
                float difference[3];
                dtVsub(difference, agent.npos, neighbour.npos);
                if (std::abs(difference[1]) >= (agent.params.height + neighbour.params.height) / 2)
                    continue;
                difference[1] = 0;
                const float distance = dtVlenSqr(difference);
                if (distance <= dtSqr(range)) AddNeighbour(agent, other->Index, distance);
            }
        }
    }
}

void CrowdStep::Steer() {
    for (const int index : _walkers) {
        dtCrowdAgent& agent = *_crowd.getEditableAgent(index);
        if (!HasTarget(agent)) continue;
        // An agent that may not move wants to stand, wherever its path goes.
        if (agent.params.maxSpeed <= 0) {
            agent.desiredSpeed = 0;
            dtVset(agent.dvel, 0, 0, 0);
            continue;
        }

        const dtQueryFilter* filter = _crowd.getFilter(agent.params.queryFilterType);
        agent.ncorners =
            agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                       DT_CROWDAGENT_MAX_CORNERS, &_query, filter);
        // If the corner after the next is in sight, the way cuts across to it.
        if ((agent.params.updateFlags & DT_CROWD_OPTIMIZE_VIS) && agent.ncorners > 0) {
            const float* next = &agent.cornerVerts[std::min(1, agent.ncorners - 1) * 3];
            agent.corridor.optimizePathVisibility(next, agent.params.pathOptimizationRange, &_query,
                                                  filter);
        }

        float velocity[3] = {0, 0, 0};
        if (agent.ncorners > 0) {
            dtVsub(velocity, &agent.cornerVerts[0], agent.npos);
            velocity[1] = 0;
            dtVnormalize(velocity);
        }
        // It slows down towards the end of its path.
        const float slowingDistance = agent.params.radius * 2;
        const float speedScale = DistanceToGoal(agent, slowingDistance) / slowingDistance;
        agent.desiredSpeed = agent.params.maxSpeed;
        dtVscale(agent.dvel, velocity, agent.desiredSpeed * speedScale);
    }
}

void CrowdStep::PlanVelocities() {
    for (const int index : _walkers) {
        dtCrowdAgent& agent = *_crowd.getEditableAgent(index);
        if (!(agent.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE)) {
            dtVcopy(agent.nvel, agent.dvel);
            continue;
        }
        _avoidance->reset();
        for (int i = 0; i < agent.nneis; ++i) {
            const dtCrowdAgent& neighbour = *_crowd.getAgent(agent.neis[i].idx);
            _avoidance->addCircle(neighbour.npos, neighbour.params.radius, neighbour.vel,
                                  neighbour.dvel);
        }
        for (int i = 0; i < agent.boundary.getSegmentCount(); ++i) {
            const float* wall = agent.boundary.getSegment(i);
            if (dtTriArea2D(agent.npos, wall, wall + 3) >= 0)
                _avoidance->addSegment(wall, wall + 3);
        }
        _avoidance->sampleVelocityAdaptive(
            agent.npos, agent.params.radius, agent.desiredSpeed, agent.vel, agent.dvel, agent.nvel,
            _crowd.getObstacleAvoidanceParams(agent.params.obstacleAvoidanceType), nullptr);
    }
}

void CrowdStep::Move(float delta) {
    for (const int index : _walkers) {
        dtCrowdAgent& agent = *_crowd.getEditableAgent(index);
        // The velocity follows the wanted one no faster than the agent can speed up.
        const float mostChange = agent.params.maxAcceleration * delta;
        float change[3];
        dtVsub(change, agent.nvel, agent.vel);
        const float size = dtVlen(change);
        if (size > mostChange) dtVscale(change, change, mostChange / size);
        dtVadd(agent.vel, agent.vel, change);

        if (dtVlen(agent.vel) > 0.0001f) {
            dtVmad(agent.npos, agent.npos, agent.vel, delta);
        } else {
            dtVset(agent.vel, 0, 0, 0);
        }
    }
}

void CrowdStep::PushApart() {
    for (int iteration = 0; iteration < COLLISION_ITERATIONS; ++iteration) {
        for (const int index : _walkers) {
            dtCrowdAgent& agent = *_crowd.getEditableAgent(index);
            if (agent.nneis == 0) continue;
            dtVset(agent.disp, 0, 0, 0);
            float weight = 0;
            for (int i = 0; i < agent.nneis; ++i) {
                const int other = agent.neis[i].idx;
                const dtCrowdAgent& neighbour = *_crowd.getAgent(other);
                float away[3];
                dtVsub(away, agent.npos, neighbour.npos);
                away[1] = 0;
                const float reach = agent.params.radius + neighbour.params.radius;
                float distance = dtVlenSqr(away);
                if (distance > dtSqr(reach)) continue;
                distance = std::sqrt(distance);
                float push = 0;
                if (distance < 0.0001f) {
                    // One on top of the other: they part to either side.
                    if (index > other) {
                        dtVset(away, -agent.dvel[2], 0, agent.dvel[0]);
                    } else {
                        dtVset(away, agent.dvel[2], 0, -agent.dvel[0]);
                    }
                    push = 0.01f;
                } else {
                    push = (1 / distance) * ((reach - distance) * 0.5f) * COLLISION_RESOLVE_FACTOR;
                }
                dtVmad(agent.disp, agent.disp, away, push);
                weight += 1;
            }
            if (weight > 0.0001f) dtVscale(agent.disp, agent.disp, 1 / weight);
        }
        for (const int index : _walkers) {
            dtCrowdAgent& agent = *_crowd.getEditableAgent(index);
            if (agent.nneis > 0) dtVadd(agent.npos, agent.npos, agent.disp);
        }
    }
}

void CrowdStep::KeepOnMesh() {
    for (const int index : _walkers) {
        dtCrowdAgent& agent = *_crowd.getEditableAgent(index);
        dtPathCorridor& corridor = agent.corridor;
        // Where the mesh has put it before, it would put it again.
        Settled& settled = _settled[index];
        const bool hasMoved = !IsAt(agent, corridor.getPos()) || !IsAt(agent, settled.Position) ||
                              settled.Polygon != corridor.getFirstPoly();
        if (hasMoved) {
            corridor.movePosition(agent.npos, &_query,
                                  _crowd.getFilter(agent.params.queryFilterType));
            dtVcopy(agent.npos, corridor.getPos());
            dtVcopy(settled.Position, agent.npos);
            settled.Polygon = corridor.getFirstPoly();
        }
        if (!HasTarget(agent) && (hasMoved || corridor.getPathCount() != 1)) {
            corridor.reset(corridor.getFirstPoly(), agent.npos);
            agent.partial = false;
        }
    }
}

} // namespace Vornhal
