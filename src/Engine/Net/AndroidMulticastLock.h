#pragma once

namespace Vornhal {

/// Held while listening for broadcasts, because a phone's Wi-Fi otherwise filters them out. A
/// desktop has no such filter, so here the lock is held for as long as it exists.
class AndroidMulticastLock {
public:
    static AndroidMulticastLock Acquire() { return {}; }

    bool IsHeld() const { return true; }

    /// Takes the lock again if the system dropped it, and tells whether it is held.
    bool RefreshIfNeeded() { return IsHeld(); }

private:
    AndroidMulticastLock() = default;
};

} // namespace Vornhal
