#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Vornhal {

class RoutineRun;

/// `co_await NextFrame();`
struct NextFrame {};

/// Resumes after the frame has been drawn.
struct EndOfFrame {};

/// Resumes once that much frame time has passed, and never in the same frame.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : Seconds(seconds) {}
    float Seconds;
};

/// A wait of any other kind: asked once a frame, from the next one on.
template <class T>
concept WaitStep = requires(T step) {
    { step.KeepWaiting() } -> std::convertible_to<bool>;
};

/// Name it before awaiting it: `WaitUntil arrived([&] { ... }); co_await arrived;`.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool KeepWaiting() const { return !_condition(); }

private:
    std::function<bool()> _condition;
};

/// A routine that has been started. Another routine may await it; dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    bool KeepWaiting() const { return IsRunning(); }

    /// A routine that stops itself goes on to its next wait, and ends there.
    void Stop() const;

    /// A held routine is not resumed, though its wait may run out meanwhile.
    void SetHeld(bool isHeld) const;

private:
    std::weak_ptr<RoutineRun> _run;
};

/// A coroutine that runs over several frames. It does nothing until it is started on the scheduler
/// or awaited by another routine.
///
/// Parameters are taken by value. Only a `Referable` may be taken by reference, or be the object
/// of a member routine: when it is destroyed the routine stops, with those that await it. Stopping
/// destroys the routine's locals, so clean-up belongs in their destructors.
class [[nodiscard]] Routine {
public:
    class Promise;
    using Frame = std::coroutine_handle<Promise>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

class Routine::Promise {
public:
    template <class... Args>
    explicit Promise(const Args&... args) {
        (DependOn(args), ...);
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    /// Hands control back to the scheduler, and rethrows what an awaited routine threw.
    struct Pause : std::suspend_always {
        void await_resume() const {
            if (Waiting->_failure)
                std::rethrow_exception(std::exchange(Waiting->_failure, nullptr));
        }
        Promise* Waiting;
    };

    Pause await_transform(NextFrame);
    Pause await_transform(EndOfFrame);
    Pause await_transform(WaitForSeconds wait);
    Pause await_transform(Routine&& child);

    template <WaitStep Step>
    Pause await_transform(Step&& step) {
        if constexpr (std::is_lvalue_reference_v<Step>) {
            return WaitWhile([&step] { return step.KeepWaiting(); });
        } else {
            return WaitWhile(
                [step = std::forward<Step>(step)]() mutable { return step.KeepWaiting(); });
        }
    }

private:
    friend class RoutineRun;

    template <class T>
    void DependOn(const T& argument) {
        if constexpr (std::is_convertible_v<const T*, const Referable*>) {
            _dependencies.push_back(argument.GetLifeline());
        }
    }

    Pause WaitWhile(std::function<bool()> keepWaiting);

    RoutineRun* _run = nullptr;
    std::vector<Lifeline> _dependencies;
    std::exception_ptr _failure;
};

/// Starts a routine that belongs to nobody; its first step runs at once.
RoutineHandle StartRoutine(Routine routine);

template <class T>
concept SafeInRoutine =
    !std::is_reference_v<T> || std::is_convertible_v<std::remove_reference_t<T>*, const Referable*>;

} // namespace Vornhal

template <class... Args>
struct std::coroutine_traits<Vornhal::Routine, Args...> {
    static_assert((Vornhal::SafeInRoutine<Args> && ...),
                  "A routine takes its parameters by value; only a Referable may be taken by "
                  "reference or have member routines, and a lambda is never a routine");
    using promise_type = Vornhal::Routine::Promise;
};
