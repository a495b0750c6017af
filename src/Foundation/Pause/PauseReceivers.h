#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Pause/GamePause.h"

namespace Vornhal {

/// Base of the components that make their object's animation take part in the game pause. In a
/// scene outside a game there is none, and they do nothing.
class PauseReceiver : public Component, public IPausable {
public:
    static void Describe(Type<PauseReceiver>& type);

private:
    void Init(GamePause* pause);

    Subscription _registration;
};

/// Stops the animator on its object while the game is paused.
class AnimatorPauseReceiver final : public PauseReceiver {
public:
    bool IsPaused() const override;
    void SetPaused(bool isPaused) override;
};

/// Pauses the sequence on its object with the game, and resumes it if it had been playing.
class TimelinePauseReceiver final : public PauseReceiver {
public:
    bool IsPaused() const override;
    void SetPaused(bool isPaused) override;

private:
    bool _wasPlaying = false;
};

} // namespace Vornhal
