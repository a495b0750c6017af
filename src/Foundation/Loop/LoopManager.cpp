/*
 * Keeps subscribers in lists by priority, and calls them from the runtime's frame phase or from a
 * direct NotifySubscribers.
 */
#include "Foundation/Loop/LoopManager.h"

namespace Vornhal {

LoopManager::LoopManager(FramePhase phase)
    : _frame(Runtime::Current().On(phase, [this] { NotifySubscribers(); })) {}

Subscription LoopManager::Subscribe(std::function<void()> handler, int priority,
                                    Pausable pausable) {
    const auto subscriber = std::make_shared<Subscriber>();
    subscriber->Call = std::move(handler);
    subscriber->IsPausable = pausable;
    _subscribersByPriority[priority].push_back(subscriber);
    return Subscription(subscriber);
}

void LoopManager::NotifySubscribers() {
    for (auto& [priority, subscribers] : _subscribersByPriority) {
        std::erase_if(subscribers, [](const auto& subscriber) { return !subscriber->IsConnected; });

        // Read once per priority, so a handler that pauses the loop affects only later priorities
        // in this pass.
        const bool wasPaused = _isPaused;
        // Handlers may subscribe during the pass: an index survives the vector's growth, and
        // counting down never reaches the added entry.
        for (std::size_t i = subscribers.size(); i-- > 0;) {
            const Subscriber& subscriber = *subscribers[i];
            const bool standsStill = wasPaused && subscriber.IsPausable == Pausable::Yes;
            if (subscriber.IsConnected && !standsStill) subscriber.Call();
        }
    }
}

} // namespace Vornhal
