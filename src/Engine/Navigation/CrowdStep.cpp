#include "Engine/Navigation/CrowdStep.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <climits>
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
/// An agent chooses its way round the others at most this often. At walking pace that is every
/// 10 cm, well within the second that it looks ahead.
constexpr float SHORTEST_PLANNING_INTERVAL = 1 / 15.f;

bool HasTarget(const dtCrowdAgent& agent) {
    return agent.targetState != DT_CROWDAGENT_TARGET_NONE &&
           agent.targetState != DT_CROWDAGENT_TARGET_VELOCITY;
}

std::int32_t CellIndex(float coordinate, float size) {
    return static_cast<std::int32_t>(std::floor(coordinate / size));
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
      _replan(std::move(replan)) {
    // The crowd keeps its agents in one place for as long as it lives.
    for (int i = 0; i < crowd.getAgentCount(); ++i) _agents.push_back(crowd.getEditableAgent(i));
    _settled.resize(_agents.size());
    _plans.resize(_agents.size());
    _bodyOf.resize(_agents.size());
}

CrowdStep::~CrowdStep() = default;

void CrowdStep::Run(float delta) {
    ++_steps;
    _walkers.clear();
    for (int i = 0; i < std::ssize(_agents); ++i) {
        const dtCrowdAgent& agent = Agent(i);
        if (!agent.active || agent.state != DT_CROWDAGENT_STATE_WALKING) continue;
        _walkers.push_back(i);
        // An agent that is new to its place, was put somewhere else or has not walked in the last
        // step owes nothing to an earlier plan.
        Plan& plan = _plans[i];
        if (plan.LastStep + 1 != _steps || !IsAt(agent, _settled[i].Position)) plan = {};
        plan.LastStep = _steps;
    }
    ReplanCutShortPaths(delta);
    FindNeighbours();
    Steer();
    PlanVelocities(delta);
    Move(delta);
    PushApart();
    KeepOnMesh();
}

void CrowdStep::ReplanCutShortPaths(float delta) {
    for (const int index : _walkers) {
        dtCrowdAgent& agent = Agent(index);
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
    float cellSize = std::numeric_limits<float>::min();
    for (const int index : _walkers) {
        cellSize = std::max(cellSize, Agent(index).params.collisionQueryRange);
    }
    _grid.clear();
    for (const int index : _walkers) {
        dtCrowdAgent& agent = Agent(index);
        const float* at = agent.npos;
        _grid.push_back({CellIndex(at[0], cellSize),
                         CellIndex(at[2], cellSize),
                         index,
                         {at[0], at[1], at[2]},
                         agent.params.height,
                         agent.params.collisionQueryRange});

        // The walls near it are gathered again once it has gone a little way.
        const float range = agent.params.collisionQueryRange;
        if (dtVdist2DSqr(agent.npos, agent.boundary.getCenter()) > dtSqr(range * 0.25f)) {
            agent.boundary.update(agent.corridor.getFirstPoly(), agent.npos, range, &_query,
                                  _crowd.getFilter(agent.params.queryFilterType));
        }
        agent.nneis = 0;
    }
    std::sort(_grid.begin(), _grid.end());

    // Each pair is met once: in one cell, or in a cell and the next one up or to the right.
    for (auto cell = _grid.begin(); cell != _grid.end();) {
        const std::int32_t column = cell->Column, row = cell->Row;
        auto cellEnd = cell;
        while (cellEnd != _grid.end() && cellEnd->Column == column && cellEnd->Row == row) {
            ++cellEnd;
        }
        auto aboveEnd = cellEnd;
        while (aboveEnd != _grid.end() && aboveEnd->Column == column && aboveEnd->Row == row + 1) {
            ++aboveEnd;
        }
        const auto right =
            std::lower_bound(aboveEnd, _grid.end(), Placed{column + 1, row - 1, INT_MIN, {}, 0, 0});
        auto rightEnd = right;
        while (rightEnd != _grid.end() && rightEnd->Column == column + 1 &&
               rightEnd->Row <= row + 1) {
            ++rightEnd;
        }
        for (auto one = cell; one != cellEnd; ++one) {
            for (auto other = one + 1; other != aboveEnd; ++other) MeetNeighbours(*one, *other);
            for (auto other = right; other != rightEnd; ++other) MeetNeighbours(*one, *other);
        }
        cell = cellEnd;
    }
}

void CrowdStep::MeetNeighbours(const Placed& one, const Placed& other) {
    float difference[3];
    dtVsub(difference, one.Position, other.Position);
    if (std::abs(difference[1]) >= (one.Height + other.Height) / 2) return;
    difference[1] = 0;
    const float distance = dtVlenSqr(difference);
    if (distance <= dtSqr(one.Range)) AddNeighbour(Agent(one.Index), other.Index, distance);
    if (distance <= dtSqr(other.Range)) AddNeighbour(Agent(other.Index), one.Index, distance);
}

void CrowdStep::Steer() {
    for (const int index : _walkers) {
        dtCrowdAgent& agent = Agent(index);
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
        // If the corner after the next is in sight, the way cuts across to it. When the end is the
        // only corner in sight, the way to it is straight already.
        const bool isEndInSight =
            agent.ncorners == 1 && (agent.cornerFlags[0] & DT_STRAIGHTPATH_END);
        if ((agent.params.updateFlags & DT_CROWD_OPTIMIZE_VIS) && agent.ncorners > 0 &&
            !isEndInSight) {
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

void CrowdStep::PlanVelocities(float delta) {
    for (const int index : _walkers) {
        dtCrowdAgent& agent = Agent(index);
        Plan& plan = _plans[index];
        if (!(agent.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE)) {
            plan.WasAvoiding = false;
            dtVcopy(agent.nvel, agent.dvel);
            continue;
        }
        // Between plans it keeps to the last, no faster than it may now go; or to its own way, if
        // that was clear.
        plan.Age += delta;
        if (plan.WasAvoiding && plan.Age + delta / 2 < SHORTEST_PLANNING_INTERVAL) {
            if (plan.WasClear) {
                dtVcopy(agent.nvel, agent.dvel);
                continue;
            }
            const float speed = dtVlen(agent.nvel);
            if (speed > agent.desiredSpeed) {
                dtVscale(agent.nvel, agent.nvel, agent.desiredSpeed / speed);
            }
            continue;
        }
        plan.Age = 0;
        plan.WasAvoiding = true;
        plan.WasClear = false;

        _sampler.Reset();
        for (int i = 0; i < agent.nneis; ++i) {
            const dtCrowdAgent& neighbour = Agent(agent.neis[i].idx);
            _sampler.AddCircle(neighbour.npos, neighbour.params.radius, neighbour.vel,
                               neighbour.dvel);
        }
        for (int i = 0; i < agent.boundary.getSegmentCount(); ++i) {
            const float* wall = agent.boundary.getSegment(i);
            if (dtTriArea2D(agent.npos, wall, wall + 3) >= 0) _sampler.AddSegment(wall, wall + 3);
        }
        const dtObstacleAvoidanceParams& params =
            *_crowd.getObstacleAvoidanceParams(agent.params.obstacleAvoidanceType);
        // While its own way is clear it takes it.
        if (_sampler.IsClear(agent.npos, agent.params.radius, agent.dvel, params.horizTime)) {
            plan.WasClear = true;
            dtVcopy(agent.nvel, agent.dvel);
            continue;
        }
        _sampler.Sample(agent.npos, agent.params.radius, agent.desiredSpeed, agent.vel, agent.dvel,
                        agent.nvel, params);
    }
}

void CrowdStep::Move(float delta) {
    for (const int index : _walkers) {
        dtCrowdAgent& agent = Agent(index);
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
    // The pushes go round a few times, over a close copy of what they need.
    _bodies.clear();
    _touches.clear();
    for (const int index : _walkers) {
        const dtCrowdAgent& agent = Agent(index);
        _bodyOf[index] = static_cast<int>(_bodies.size());
        _bodies.push_back({agent.npos[0], agent.npos[2], agent.params.radius, agent.dvel[0],
                           agent.dvel[2], 0, 0, index, static_cast<int>(_touches.size()),
                           agent.nneis});
        for (int i = 0; i < agent.nneis; ++i) _touches.push_back(agent.neis[i].idx);
    }
    for (int& touch : _touches) touch = _bodyOf[touch];

    for (int iteration = 0; iteration < COLLISION_ITERATIONS; ++iteration) {
        for (Body& body : _bodies) {
            if (body.Touches == 0) continue;
            body.PushX = body.PushZ = 0;
            float weight = 0;
            for (int i = body.FirstTouch; i < body.FirstTouch + body.Touches; ++i) {
                const Body& other = _bodies[_touches[i]];
                float awayX = body.X - other.X, awayZ = body.Z - other.Z;
                const float reach = body.Radius + other.Radius;
                float distance = awayX * awayX + awayZ * awayZ;
                if (distance > dtSqr(reach)) continue;
                distance = std::sqrt(distance);
                float push = 0;
                if (distance < 0.0001f) {
                    // One on top of the other: they part to either side.
                    const bool isLater = body.Index > other.Index;
                    awayX = isLater ? -body.WantZ : body.WantZ;
                    awayZ = isLater ? body.WantX : -body.WantX;
                    push = 0.01f;
                } else {
                    push = (1 / distance) * ((reach - distance) * 0.5f) * COLLISION_RESOLVE_FACTOR;
                }
                body.PushX += awayX * push;
                body.PushZ += awayZ * push;
                weight += 1;
            }
            if (weight > 0.0001f) {
                const float share = 1 / weight;
                body.PushX *= share;
                body.PushZ *= share;
            }
        }
        for (Body& body : _bodies) {
            if (body.Touches == 0) continue;
            body.X += body.PushX;
            body.Z += body.PushZ;
        }
    }
    for (const Body& body : _bodies) {
        if (body.Touches == 0) continue;
        dtCrowdAgent& agent = Agent(body.Index);
        agent.npos[0] = body.X;
        agent.npos[2] = body.Z;
    }
}

void CrowdStep::KeepOnMesh() {
    for (const int index : _walkers) {
        dtCrowdAgent& agent = Agent(index);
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
