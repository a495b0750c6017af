#pragma once

#include "Foundation/Pause/GamePause.h"

namespace Vornhal {

/// A wait that does not count the frames in which the game is paused. With no pause, or once that
/// is gone, it is a plain wait.
class WaitForSecondsPausable {
public:
    WaitForSecondsPausable(float timeout, Ref<GamePause> pause)
        : _remaining(timeout), _pause(std::move(pause)) {}

    bool KeepWaiting() {
        const double now = Runtime::Current().Now();
        if (!_pause || !_pause->IsPaused()) _remaining -= now - _lastQuery;
        _lastQuery = now;
        return _remaining > 0;
    }

private:
    double _remaining;
    Ref<GamePause> _pause;
    double _lastQuery = Runtime::Current().Now();
};

/// Waits for a condition, paused or not, but no longer than the unpaused timeout. Name it before
/// awaiting it, as with `WaitUntil`.
class WaitUntilWithTimeout {
public:
    WaitUntilWithTimeout(std::function<bool()> predicate, float timeout, Ref<GamePause> pause)
        : _predicate(std::move(predicate)), _timeout(timeout, std::move(pause)) {}

    bool KeepWaiting() { return !_predicate() && _timeout.KeepWaiting(); }

private:
    std::function<bool()> _predicate;
    WaitForSecondsPausable _timeout;
};

} // namespace Vornhal
