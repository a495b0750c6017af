/*
 * Keeps a component's callbacks and routines in step with its own flag and its object's activity.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/SceneManager.h"

namespace Vornhal {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    FollowActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle = Vornhal::StartRoutine(std::move(routine));
    std::erase_if(_routines, [](const RoutineHandle& known) { return !known.IsRunning(); });
    _routines.push_back(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::FollowActivity() {
    // The flag is set before `Awake` runs, so a component wakes once, even if that call throws.
    if (_owner->IsActiveInHierarchy() && !std::exchange(_hasWoken, true)) {
        Log::Guarded([&] { Awake(); });
    }
    // Activity is asked anew, since `Awake` may have changed it.
    if (!_owner->IsActiveInHierarchy()) StopAllRoutines();

    const bool shouldRun = _isEnabled && _owner->IsActiveInHierarchy();
    // Storing the state first keeps a callback that comes back here from repeating itself.
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) _owner->GetScene().Manager().Schedule(*this);
    Log::Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

} // namespace Vornhal
