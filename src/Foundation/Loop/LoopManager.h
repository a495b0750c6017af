#pragma once

#include <map>

#include "Engine/Core/Runtime.h"
#include "Foundation/Loop/IPausable.h"

namespace Vornhal {

/// Gives plain classes a call each frame: by ascending priority, and within one priority from the
/// newest subscriber to the oldest. One who joins during its priority's turn waits for the next.
class LoopManager : public IPausable {
public:
    LoopManager() = default;
    LoopManager(const LoopManager&) = delete;

    Subscription Subscribe(std::function<void()> handler, int priority, Pausable pausable);

    template <class Target>
    Subscription Subscribe(Target* target, void (Target::*method)(), int priority,
                           Pausable pausable) {
        return Subscribe(std::bind_front(method, target), priority, pausable);
    }

    /// Runs one pass. A subscriber that throws ends it.
    void NotifySubscribers();

    bool IsPaused() const override { return _isPaused; }
    void SetPaused(bool isPaused) override { _isPaused = isPaused; }

protected:
    /// A loop that the current runtime drives.
    explicit LoopManager(FramePhase phase);

private:
    struct Subscriber : Subscription::Link {
        std::function<void()> Call;
        Pausable IsPausable = Pausable::No;
    };

    std::map<int, std::vector<std::shared_ptr<Subscriber>>> _subscribersByPriority;
    bool _isPaused = false;
    Subscription _frame;
};

/// The loop on which the game's systems run.
class UpdateLoopManager final : public LoopManager {
public:
    UpdateLoopManager() : LoopManager(FramePhase::Update) {}
};

/// Runs after everything has moved, just before the frame is drawn.
class LateUpdateLoopManager final : public LoopManager {
public:
    LateUpdateLoopManager() : LoopManager(FramePhase::LateUpdate) {}
};

} // namespace Vornhal
