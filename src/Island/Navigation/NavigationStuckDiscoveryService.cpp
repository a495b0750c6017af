/*
 * Compares a walker's position at intervals and, when the verdict changes, starts a routine that
 * shrinks its avoidance radius or restores it. The verdict, the frame count and the last position
 * carry over from one update to the next, and OnDisable clears them for the next life.
 */
#include "Island/Navigation/NavigationStuckDiscoveryService.h"

#include "Engine/Core/Time.h"

namespace Vornhal::Characters {
namespace {

constexpr int CHECK_FRAMES_INTERVAL = 120;
constexpr float IGNORE_OBSTACLES_TIMEOUT = 4;
constexpr float STUCK_DISTANCE_THRESHOLD = 0.5f;
/// The share of the whole range of radii that is crossed in a second.
constexpr float RADIUS_CHANGE_RATE = 0.3f;
constexpr float MIN_RADIUS = 0.01f;

} // namespace

void NavigationStuckDiscoveryService::Describe(Type<NavigationStuckDiscoveryService>& type) {
    type.Inject(&NavigationStuckDiscoveryService::Init);
}

void NavigationStuckDiscoveryService::Init(UpdateLoopManager& loop) {
    _navigation = &Owner().RequireComponent<NavMeshNavigation>();
    _agent = &Owner().RequireComponent<NavMeshAgent>();
    _initialAvoidanceRadius = _agent->Radius;
    _updates = loop.Subscribe(this, &NavigationStuckDiscoveryService::OnUpdate, 0, Pausable::Yes);
}

void NavigationStuckDiscoveryService::OnDisable() {
    _agent->Radius = _initialAvoidanceRadius;
    _walkingFrames = 0;
    _isStuck = false;
    _lastPosition.reset();
}

void NavigationStuckDiscoveryService::OnUpdate() {
    // OnDisable keeps the subscription, so updates may still arrive while the component is
    // disabled.
    if (!IsActiveAndEnabled()) return;
    if (!_lastPosition) _lastPosition = Owner().Position();
    // Only walking frames count. The counter lets 0 to 119 pass and checks at 120, which is every
    // 121st walking frame.
    if (!_navigation->IsWalking() || _walkingFrames++ < CHECK_FRAMES_INTERVAL) return;
    _walkingFrames = 0;

    const Vector3 position = Owner().Position();
    const bool isStuck =
        glm::distance(position, *std::exchange(_lastPosition, position)) < STUCK_DISTANCE_THRESHOLD;
    // Acts on a change only, so a walker that stays stuck does not restart its shrinking at each
    // check.
    if (isStuck == std::exchange(_isStuck, isStuck)) return;
    // Without this, a Shrink still waiting could switch avoidance off after Grow has switched it
    // on.
    StopAllRoutines();
    StartRoutine(isStuck ? Shrink() : Grow());
}

Routine NavigationStuckDiscoveryService::Shrink() {
    co_await ChangeRadiusTo(MIN_RADIUS);
    co_await WaitForSeconds(IGNORE_OBSTACLES_TIMEOUT);
    _navigation->SetObstacleAvoidance(false);
}

Routine NavigationStuckDiscoveryService::Grow() {
    _navigation->SetObstacleAvoidance(true);
    co_await ChangeRadiusTo(_initialAvoidanceRadius);
}

Routine NavigationStuckDiscoveryService::ChangeRadiusTo(float radius) {
    // With an initial radius of 0.51 this is 0.5 * 0.3 = 0.15 per second, so the whole way takes
    // about 3.3 seconds.
    const float perSecond = (_initialAvoidanceRadius - MIN_RADIUS) * RADIUS_CHANGE_RATE;
    // The exact comparison relies on MoveTowards stopping on the target instead of passing it.
    while (_agent->Radius != radius) {
        _agent->Radius = Math::MoveTowards(_agent->Radius, radius, perSecond * Time::Delta());
        co_await NextFrame();
    }
}

} // namespace Vornhal::Characters
