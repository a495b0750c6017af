#pragma once

#include <bitset>

#include "Foundation/Pause/GamePause.h"

namespace Vornhal::Pause {

/// What may hold the game on this device, each with a window of its own. A lost connection holds
/// it until the scene is left: nothing releases that cause.
enum class PauseCause { Manual, System, Voting, IslandEvent, LostConnection, Count };

/// Pauses the game for each cause that begins, and resumes it only when no other cause still holds
/// it: the game pause keeps no count, and two causes may cross on the network.
class PauseCauses {
public:
    explicit PauseCauses(GamePause& pause) : _pause(pause) {}

    void Hold(PauseCause cause) {
        _held.set(static_cast<std::size_t>(cause));
        _pause.Pause();
    }

    /// Also when that cause held nothing.
    void Release(PauseCause cause) {
        _held.reset(static_cast<std::size_t>(cause));
        if (_held.none()) _pause.Unpause();
    }

private:
    GamePause& _pause;
    std::bitset<static_cast<std::size_t>(PauseCause::Count)> _held;
};

} // namespace Vornhal::Pause
