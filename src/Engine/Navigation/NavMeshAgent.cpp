/*
 * Keeps a game object and its agent in the surface's Detour crowd in step. `_index` is the agent's
 * place in that crowd, or -1 while the object is off the mesh. PrepareToMove hands the object's
 * settings to the crowd, and FollowCrowd brings position and heading back. Between the two,
 * `_placedAt` tells a move by the crowd from one by the game, which costs the agent its path.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <glm/gtc/type_ptr.hpp>

#include "Engine/Core/Time.h"

namespace Vornhal {
namespace {

constexpr float JOINING_DISTANCE = 1.5f;
constexpr float ARRIVAL_DISTANCE = 0.06f;
// It sets the braking as well: PrepareToMove spreads the last stretch over at least this long.
constexpr float SECONDS_TO_FULL_SPEED = 0.12f;
/// Others are avoided from this near, which is the dearest part of walking in a crowd.
constexpr float NEIGHBOUR_RANGE = 1.4f;
// Below this the heading stays as it is, since a tiny velocity may point anywhere.
constexpr float SLOWEST_TURNING_SPEED = 0.15f;
/// The crowd pushes overlapping agents apart whatever their flags, so a ghost is made tiny.
constexpr float GHOST_RADIUS = 0.01f;

} // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::Speed)
        .Field("radius", &NavMeshAgent::Radius)
        .Field("turnSpeed", &NavMeshAgent::TurnSpeed)
        .Field("avoidsObstacles", &NavMeshAgent::AvoidsObstacles);
}

void NavMeshAgent::Warp(Vector3 position) {
    // Leaving is what drops the path. Joining may then shift the object onto the mesh, or fail if
    // no spot is near.
    LeaveCrowd();
    Owner().SetPosition(position);
    if (IsActiveAndEnabled()) JoinCrowd();
}

bool NavMeshAgent::SetDestination(Vector3 destination) {
    if (IsActiveAndEnabled() && (!IsOnNavMesh() || Owner().Position() != _placedAt)) {
        Warp(Owner().Position());
    }
    if (!IsOnNavMesh()) return false;
    const auto target = _surface->FindSpot(destination, std::numeric_limits<float>::max());
    if (!target) return false;

    dtCrowdAgent& agent = InCrowd();
    const auto corridor = _surface->FindCorridor(
        {agent.corridor.getFirstPoly(), glm::make_vec3(agent.npos)}, *target);
    if (corridor.empty()) return false;
    // The request records the target but marks its path as still to be found. So the ready
    // corridor goes in afterwards, and the state is set to valid by hand.
    _surface->Crowd().requestMoveTarget(_index, target->Polygon, &target->Point.x);
    agent.corridor.setCorridor(&target->Point.x, corridor.data(), std::ssize(corridor));
    // Walls gathered round the old corridor are dropped, so the next step gathers them afresh.
    agent.boundary.reset();
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetReplanTime = 0;
    return true;
}

void NavMeshAgent::ResetPath() {
    if (!IsOnNavMesh()) return;
    dtCrowdAgent& agent = InCrowd();
    _surface->Crowd().resetMoveTarget(_index);
    agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
    dtVset(agent.vel, 0, 0, 0);
}

float NavMeshAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    const dtCrowdAgent& agent = InCrowd();
    const dtPathCorridor& corridor = agent.corridor;
    const auto corners =
        _surface->Straighten(glm::make_vec3(agent.npos), glm::make_vec3(agent.targetPos),
                             {corridor.getPath(), std::size_t(corridor.getPathCount())});
    float distance = 0;
    // Fewer than two corners give 0; legs of 3 and 4 give 7.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        distance += dtVdist2D(&corners[i - 1].x, &corners[i].x);
    }
    return distance;
}

bool NavMeshAgent::IsWithin(float distance) const {
    // No path is shorter than the straight line. For a distance of 2, a target 5 away fails here
    // without straightening the corridor, while one 1.5 away behind a wall needs the full sum.
    if (HasPath() && dtVdist2D(InCrowd().npos, InCrowd().targetPos) >= distance) return false;
    return RemainingDistance() < distance;
}

void NavMeshAgent::Start() {
    // The surface may have been enabled after this agent, in the same scene.
    if (!IsOnNavMesh()) JoinCrowd();
}

// Call it only while IsOnNavMesh() holds.
dtCrowdAgent& NavMeshAgent::InCrowd() const {
    return *_surface->Crowd().getEditableAgent(_index);
}

bool NavMeshAgent::HasPath() const {
    // The enum starts with none and failed, so every later state counts as a path.
    return IsOnNavMesh() && InCrowd().targetState > DT_CROWDAGENT_TARGET_FAILED;
}

void NavMeshAgent::JoinCrowd() {
    _surface = NavMeshSurface::Current();
    const auto spot =
        _surface ? _surface->FindSpot(Owner().Position(), JOINING_DISTANCE) : std::nullopt;
    if (!spot) return;

    dtCrowdAgentParams params{};
    params.height = _surface->_settings.AgentHeight;
    params.collisionQueryRange = NEIGHBOUR_RANGE;
    params.pathOptimizationRange = 10;
    _index = _surface->Crowd().addAgent(&spot->Point.x, &params);
    // A full crowd answers -1.
    if (!IsOnNavMesh()) return;
    _surface->_agents.Add(*this);
    Owner().SetPosition(spot->Point);
    // Read back, not copied from the spot: a parent's transform may round it, and the exact
    // comparison with `_placedAt` would then see a move that nobody made.
    _placedAt = Owner().Position();
    // NaN differs from everything, so the next FollowCrowd is sure to place the object.
    _crowdPosition = Vector3(std::numeric_limits<float>::quiet_NaN());
}

void NavMeshAgent::LeaveCrowd() {
    if (!IsOnNavMesh()) return;
    _surface->Crowd().removeAgent(std::exchange(_index, -1));
    _surface->_agents.Remove(*this);
}

bool NavMeshAgent::PrepareToMove() {
    if (Owner().Position() != _placedAt) Warp(Owner().Position());
    if (!IsOnNavMesh()) return false;

    dtCrowdAgent& agent = InCrowd();
    const bool isWalking = HasPath() && !IsStopped && Speed > 0;
    agent.params.radius = AvoidsObstacles ? std::max(Radius, GHOST_RADIUS) : GHOST_RADIUS;
    agent.params.maxSpeed = isWalking ? Speed : 0;
    agent.params.maxAcceleration = Speed / SECONDS_TO_FULL_SPEED;
    agent.params.updateFlags = 0;
    if (!isWalking) {
        dtVset(agent.vel, 0, 0, 0);
        return false;
    }

    // The last step lands on the target, however long the frame or fast the agent.
    const float distance = dtVdist2D(agent.npos, agent.targetPos);
    // At speed 2 it slows from 0.24 m: with 0.12 m left and a short frame it may go 1 m/s. In a
    // frame of 0.5 s with 0.5 m left it also gets 1 m/s, which just reaches the target. The lower
    // bound also keeps a zero delta from dividing.
    agent.params.maxSpeed =
        std::min(Speed, distance / std::max(Time::Delta(), SECONDS_TO_FULL_SPEED));
    agent.params.updateFlags = DT_CROWD_OPTIMIZE_VIS;
    // The count comes from an earlier step, so avoidance starts one step after a neighbour
    // appears.
    if (AvoidsObstacles && agent.nneis > 0) agent.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    return true;
}

void NavMeshAgent::FollowCrowd() {
    const dtCrowdAgent& agent = InCrowd();
    // Most of a crowd stands still, and placing an object in its parent's space is not free.
    if (const Vector3 position = glm::make_vec3(agent.npos); position != _crowdPosition) {
        _crowdPosition = position;
        Owner().SetPosition(position);
        _placedAt = Owner().Position();
    }
    if (!HasPath() || IsStopped) return;

    const Vector3 heading(agent.vel[0], 0, agent.vel[2]);
    if (glm::length(heading) > SLOWEST_TURNING_SPEED) {
        Owner().SetRotation(Math::RotateTowards(Owner().Rotation(), Math::LookRotation(heading),
                                                TurnSpeed * Time::Delta()));
    }
    if (dtVdist2D(agent.npos, agent.targetPos) < ARRIVAL_DISTANCE) ResetPath();
}

} // namespace Vornhal
