#pragma once

#include "Engine/Sound/AudioSource.h"

namespace Vornhal::Audio {

/// Over whatever the source plays. No clip, no sound.
inline void PlaySoundOnce(AudioSource& source, const AudioClip& clip) {
    if (clip) source.PlayOneShot(clip);
}

/// In place of the source's own clip. With no clip the source goes on as it was.
inline void PlaySoundLoop(AudioSource& source, const AudioClip& clip) {
    if (!clip) return;
    source.Clip = clip;
    source.Loops = true;
    source.Play();
}

} // namespace Vornhal::Audio
