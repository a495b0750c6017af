#pragma once

#include <optional>

#include "Island/Navigation/NavMeshNavigation.h"

namespace Vornhal::Characters {

/// Notices a walker that gets nowhere, and lets it squeeze past the others: first by growing thin,
/// then by ignoring them.
class NavigationStuckDiscoveryService final : public Component {
public:
    static void Describe(Type<NavigationStuckDiscoveryService>& type);

private:
    void Init(UpdateLoopManager& loop);
    void OnDisable() override;
    void OnUpdate();
    Routine Shrink();
    Routine Grow();
    Routine ChangeRadiusTo(float radius);

    NavMeshNavigation* _navigation = nullptr;
    NavMeshAgent* _agent = nullptr;
    float _initialAvoidanceRadius = 0;
    /// Taken afresh in each life: a view from the pool is placed only after it is enabled.
    std::optional<Vector3> _lastPosition;
    int _walkingFrames = 0;
    bool _isStuck = false;
    Subscription _updates;
};

} // namespace Vornhal::Characters
