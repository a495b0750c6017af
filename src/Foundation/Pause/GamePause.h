#pragma once

#include "Engine/Core/Ref.h"
#include "Foundation/Loop/LoopManager.h"

namespace Vornhal {

/// Stops and resumes, together, both loops and everything else that has registered. It keeps no
/// count: the last call decides, whichever cause made it. There is one for each game.
class GamePause : public Referable {
public:
    GamePause(UpdateLoopManager& update, LateUpdateLoopManager& lateUpdate);

    /// The loops outlive the game, so they are left running.
    ~GamePause();

    void Pause() { Apply(true); }
    void Unpause() { Apply(false); }
    bool IsPaused() const { return _isPaused; }

    /// Registered for as long as the result is held. A newcomer runs until the next `Pause`.
    Subscription AddPausable(IPausable& pausable);

private:
    void Apply(bool isPaused);

    std::array<LoopManager*, 2> _loops;
    Event<bool> _applied;
    bool _isPaused = false;
};

} // namespace Vornhal
