#pragma once

#include <optional>

#include "Engine/Core/Runtime.h"
#include "Engine/Routines/Routine.h"

namespace Vornhal {

/// One started routine, with the routines that it is awaiting stacked on top of it.
class RoutineRun {
public:
    RoutineRun(Runtime& runtime, Routine routine);
    ~RoutineRun() { Stop(); }

    bool IsRunning() const;
    bool HasEnded() const { return _isStopped; }
    void Stop();
    void SetHeld(bool isHeld) { _isHeld = isHeld; }

    /// Runs to the next wait.
    void Resume();
    void ResumeIfDue(FramePhase phase);

private:
    friend class Routine::Promise;

    struct Wait {
        FramePhase Phase = FramePhase::Routines;
        std::int64_t NotBeforeFrame = 0;
        double NotBeforeTime = 0;
        std::function<bool()> KeepWaiting;
    };

    void Push(Routine routine);
    void Pop();
    void WaitForLaterFrame(float seconds, std::function<bool()> keepWaiting);
    void Unwind();

    Runtime& _runtime;
    std::vector<Routine> _stack;
    /// The lifelines of every routine on the stack, side by side, so that asking after them is
    /// cheap.
    std::vector<Lifeline> _lifelines;
    std::optional<Wait> _wait;
    bool _isExecuting = false;
    bool _isStopped = false;
    bool _isHeld = false;
};

/// Resumes a device's routines, in the order in which they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Runtime& runtime);

    RoutineHandle Start(Routine routine);

private:
    void Run(FramePhase phase);
    void StopAll();

    Runtime& _runtime;
    std::vector<std::shared_ptr<RoutineRun>> _runs;
    Subscriptions _subscriptions;
};

} // namespace Vornhal
