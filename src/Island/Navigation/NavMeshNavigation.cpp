/*
 * Drives a navigation agent and keeps a walking status beside it. The GoTo methods set the
 * destination and raise Walking; the update loop later finds the agent within reach and raises
 * Idle. Init has to run before anything else, since the other methods use the agent unchecked.
 */
#include "Island/Navigation/NavMeshNavigation.h"

#include "Engine/Navigation/NavMeshSurface.h"

namespace Vornhal::Characters {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.1f;

} // namespace

void NavMeshNavigation::Describe(Type<NavMeshNavigation>& type) {
    type.Inject(&NavMeshNavigation::Init);
}

void NavMeshNavigation::Init(UpdateLoopManager& loop, const ClanSpawnPoints& spawnPoints) {
    _loop = &loop;
    _spawnPoints = &spawnPoints;
    _agent = &Owner().RequireComponent<NavMeshAgent>();
    // Modifiers always multiply this first speed and so never pile up: 2 followed by 3 gives three
    // times the speed, not six.
    _agentSpeed = _agent->Speed;
}

void NavMeshNavigation::GoToPoint(Vector3 point) {
    _agent->SetDestination(point);
    SetStatus(NavigationStatus::Walking);
}

void NavMeshNavigation::GoToPointIgnoringObstacles(Vector3 point) {
    GoToPoint(point);
    // A plain GoToPoint leaves avoidance as it is, so it stays off until arrival or Reset.
    SetObstacleAvoidance(false);
}

void NavMeshNavigation::SetPosition(Vector3 position) {
    if (NavMeshSurface* surface = NavMeshSurface::Current()) {
        // The search has no practical limit of distance. Without a surface or a hit, the position
        // is used unchanged.
        position =
            surface->SamplePosition(position, std::numeric_limits<float>::max()).value_or(position);
    }
    _agent->Warp(position);
}

void NavMeshNavigation::SetSpeedModifier(float modifier) {
    if (Math::Approximately(modifier, _speedModifier)) return;
    _speedModifier = modifier;
    _agent->Speed = _agentSpeed * modifier;
    SpeedModifierChanged.Raise(modifier);
}

void NavMeshNavigation::Reset() {
    Stop();
    SetSpeedModifier(1);
    SetObstacleAvoidance(true);
    SetPaused(false);
    // Raises Idle at once instead of waiting for the next update.
    if (IsWalking()) SetStatus(NavigationStatus::Idle);
}

void NavMeshNavigation::OnEnable() {
    _updates = _loop->Subscribe(this, &NavMeshNavigation::OnUpdate, 0, Pausable::Yes);
}

void NavMeshNavigation::OnUpdate() {
    if (!IsWalking() || !IsOnNavMesh() || !_agent->IsWithin(ARRIVAL_DISTANCE)) return;
    SetStatus(NavigationStatus::Idle);
    SetObstacleAvoidance(true);
}

void NavMeshNavigation::SetStatus(NavigationStatus status) {
    _status = status;
    NavigationStatusChange.Raise(status);
}

} // namespace Vornhal::Characters
