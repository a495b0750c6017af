#pragma once

#include "Engine/Core/Ref.h"
#include "Foundation/Loop/ThreadSystem.h"

namespace Vornhal::Network {

/// Posts to the main thread for an owner that may be gone by then: the action is then skipped.
class MainThreadMailbox : public Referable {
public:
    explicit MainThreadMailbox(ThreadSystem& threadSystem) : _threadSystem(threadSystem) {}

    /// Callable from any thread.
    void Post(std::invocable auto action) const {
        _threadSystem.RunOnMainThread([owner = GetLifeline(), action = std::move(action)] {
            if (owner.IsAlive()) action();
        });
    }

private:
    ThreadSystem& _threadSystem;
};

} // namespace Vornhal::Network
