/*
 * Queues actions under a mutex and runs them in posting order on the update loop, after the lower
 * priorities.
 */
#include "Foundation/Loop/ThreadSystem.h"

#include <limits>

namespace Vornhal {

constexpr int LAST_PRIORITY = std::numeric_limits<int>::max();

ThreadSystem::ThreadSystem(UpdateLoopManager& updateManager)
    : _update(updateManager.Subscribe(this, &ThreadSystem::Drain, LAST_PRIORITY, Pausable::No)) {}

void ThreadSystem::RunOnMainThread(std::function<void()> action) {
    const std::scoped_lock lock(_mutex);
    _actions.push_back(std::move(action));
}

// Each action runs with the mutex released, so it may post another, which this same drain then
// runs.
void ThreadSystem::Drain() {
    while (const auto action = TakeNext()) action();
}

std::function<void()> ThreadSystem::TakeNext() {
    const std::scoped_lock lock(_mutex);
    if (_actions.empty()) return nullptr;
    auto action = std::move(_actions.front());
    _actions.pop_front();
    return action;
}

} // namespace Vornhal
