/*
 * Connects animators and sequence players to the game pause: injection hands over the GamePause,
 * and the registration kept in the component then brings each pause and unpause to SetPaused.
 */
#include "Foundation/Pause/PauseReceivers.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SequencePlayer.h"

namespace Vornhal {

void PauseReceiver::Describe(Type<PauseReceiver>& type) {
    type.Inject(&PauseReceiver::Init);
}

void PauseReceiver::Init(GamePause* pause) {
    if (pause) _registration = pause->AddPausable(*this);
}

bool AnimatorPauseReceiver::IsPaused() const {
    return !Owner().RequireComponent<Animator>().IsEnabled();
}

void AnimatorPauseReceiver::SetPaused(bool isPaused) {
    Owner().RequireComponent<Animator>().SetEnabled(!isPaused);
}

bool TimelinePauseReceiver::IsPaused() const {
    return !Owner().RequireComponent<SequencePlayer>().IsPlaying();
}

void TimelinePauseReceiver::SetPaused(bool isPaused) {
    auto& player = Owner().RequireComponent<SequencePlayer>();
    if (isPaused) {
        // Every voting pauses twice; the second pause must not forget what the first one found.
        _wasPlaying |= player.IsPlaying();
        player.Pause();
    } else if (std::exchange(_wasPlaying, false)) {
        // Reached only if a pause found the sequence playing. The flag is cleared by now, so a
        // second unpause in a row does nothing.
        player.Resume();
    }
}

} // namespace Vornhal
