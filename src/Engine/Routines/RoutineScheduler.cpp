/*
 * Runs coroutines in steps spread over many frames. Each run keeps a stack of coroutines with the
 * innermost on top, and the scheduler asks its runs in each phase whether their wait is over. A
 * `co_await` passes through `await_transform`, which either records a wait in the run or pushes a
 * child; both suspend, and the loop in `Resume` decides what runs next. A stop that comes while a
 * run is executing only sets a flag, and the stack is unwound once control is back.
 */
#include "Engine/Routines/RoutineScheduler.h"

namespace Vornhal {

RoutineRun::RoutineRun(Runtime& runtime, Routine routine) : _runtime(runtime) {
    Push(std::move(routine));
}

bool RoutineRun::IsRunning() const {
    return !_isStopped && std::ranges::all_of(_lifelines, &Lifeline::IsAlive);
}

// A coroutine must not be destroyed while it executes, so a stop from inside leaves the unwinding
// to `Resume` or `ResumeIfDue`. A second call finds an empty stack and does no harm.
void RoutineRun::Stop() {
    _isStopped = true;
    if (!_isExecuting) Unwind();
}

void RoutineRun::Resume() {
    // Children are resumed from this loop, not by their parents, so the call stack stays flat.
    _wait.reset();
    _isExecuting = true;
    // Only a recorded wait ends the step. Pushing or popping a child records none, so a child
    // begins, and its parent goes on after it, within the same frame.
    while (!_wait && IsRunning()) {
        // The handle is kept because an awaited child may be on top when `resume` returns, and
        // `done` must be asked of the coroutine that ran.
        const Routine::Frame frame = _stack.back()._frame;
        frame.resume();
        if (frame.done()) Pop();
    }
    _isExecuting = false;
    if (!IsRunning()) Stop();
}

void RoutineRun::ResumeIfDue(FramePhase phase) {
    if (_isStopped || _isExecuting) return;
    // A routine whose object has gone stops by the next routines' phase, or before its next step.
    const bool isDue = _wait->Phase == phase && _runtime.FrameCount() >= _wait->NotBeforeFrame &&
                       _runtime.Now() >= _wait->NotBeforeTime;
    if ((isDue || phase == FramePhase::Routines) && !IsRunning()) return Stop();
    if (!isDue) return;
    if (_wait->KeepWaiting) {
        // The question is game code: it may throw, or stop this very routine.
        bool answered = false;
        _isExecuting = true;
        Log::Guarded([&] {
            // An emptied question marks the wait as over, so a held run is not asked again and
            // goes on at the first due phase after its release.
            if (!_wait->KeepWaiting()) _wait->KeepWaiting = nullptr;
            answered = true;
        });
        _isExecuting = false;
        if (!answered || _isStopped) return Stop();
    }
    if (!_wait->KeepWaiting && !_isHeld) Resume();
}

void RoutineRun::Push(Routine routine) {
    Routine::Promise& promise = routine._frame.promise();
    promise._run = this;
    _lifelines.insert(_lifelines.end(), promise._dependencies.begin(), promise._dependencies.end());
    _stack.push_back(std::move(routine));
}

void RoutineRun::Pop() {
    const Routine ended = std::move(_stack.back());
    _stack.pop_back();
    // Lifelines are pushed in stack order, so those of the ended routine are the last ones.
    _lifelines.resize(_lifelines.size() - ended._frame.promise()._dependencies.size());
    const std::exception_ptr failure = ended._frame.promise()._failure;
    if (!_stack.empty()) {
        // The parent rethrows this from its `co_await` when the loop resumes it, and may catch it
        // there.
        _stack.back()._frame.promise()._failure = failure;
        return;
    }
    _isStopped = true;
    if (failure) Log::Guarded([&] { std::rethrow_exception(failure); });
}

void RoutineRun::WaitForLaterFrame(float seconds, std::function<bool()> keepWaiting) {
    // Awaiting 0.5 seconds in frame 100 at time 5.0 is due from frame 101 on, once the time is at
    // least 5.5.
    _wait = Wait{FramePhase::Routines, _runtime.FrameCount() + 1, _runtime.Now() + seconds,
                 std::move(keepWaiting)};
}

void RoutineRun::Unwind() {
    // Innermost first, and off the member, because a local's destructor may come back here.
    _wait.reset();
    _lifelines.clear();
    std::vector<Routine> stack = std::exchange(_stack, {});
    while (!stack.empty()) stack.pop_back();
}

Routine::Promise::Pause Routine::Promise::await_transform(NextFrame) {
    return WaitWhile(nullptr);
}

Routine::Promise::Pause Routine::Promise::await_transform(EndOfFrame) {
    // With no later frame asked for, this can still come due in the current frame.
    _run->_wait = RoutineRun::Wait{FramePhase::EndOfFrame};
    return {{}, this};
}

Routine::Promise::Pause Routine::Promise::await_transform(WaitForSeconds wait) {
    _run->WaitForLaterFrame(wait.Seconds, nullptr);
    return {{}, this};
}

Routine::Promise::Pause Routine::Promise::await_transform(Routine&& child) {
    _run->Push(std::move(child));
    return {{}, this};
}

Routine::Promise::Pause Routine::Promise::WaitWhile(std::function<bool()> keepWaiting) {
    _run->WaitForLaterFrame(0, std::move(keepWaiting));
    return {{}, this};
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->Stop();
}

void RoutineHandle::SetHeld(bool isHeld) const {
    if (const auto run = _run.lock()) run->SetHeld(isHeld);
}

RoutineHandle StartRoutine(Routine routine) {
    return Use<RoutineScheduler>().Start(std::move(routine));
}

RoutineScheduler::RoutineScheduler(Runtime& runtime) : _runtime(runtime) {
    for (const FramePhase phase : {FramePhase::Routines, FramePhase::EndOfFrame}) {
        _subscriptions += runtime.On(phase, [this, phase] { Run(phase); });
    }
    _subscriptions += runtime.Ending.Subscribe(this, &RoutineScheduler::StopAll);
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
    const auto run = std::make_shared<RoutineRun>(_runtime, std::move(routine));
    _runs.push_back(run);
    // The run is listed before its first step, so routines started during that step come after it.
    run->Resume();
    return RoutineHandle(run);
}

void RoutineScheduler::Run(FramePhase phase) {
    bool hasAnyEnded = false;
    // The count is fixed beforehand: runs started meanwhile have had their first step and wait for
    // the next phase. Indices stay valid when the list grows.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        RoutineRun& run = *_runs[i];
        run.ResumeIfDue(phase);
        hasAnyEnded = hasAnyEnded || run.HasEnded();
    }
    if (!hasAnyEnded) return;

    std::vector<std::shared_ptr<RoutineRun>> ended; // Destroyed once the list is whole again.
    std::erase_if(_runs, [&](const auto& run) {
        if (!run->HasEnded()) return false;
        ended.push_back(run);
        return true;
    });
}

void RoutineScheduler::StopAll() {
    // The size is read anew each time, because a local's destructor may start another routine,
    // which must stop too.
    for (std::size_t i = 0; i < _runs.size(); ++i) _runs[i]->Stop();
}

} // namespace Vornhal
