#pragma once

#include <deque>
#include <mutex>

#include "Foundation/Loop/LoopManager.h"

namespace Vornhal {

/// The main-thread queue: any thread posts actions, and they run last in the update loop.
class ThreadSystem {
public:
    explicit ThreadSystem(UpdateLoopManager& updateManager);

    void RunOnMainThread(std::function<void()> action);

private:
    void Drain();
    std::function<void()> TakeNext();

    std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
    Subscription _update;
};

} // namespace Vornhal
