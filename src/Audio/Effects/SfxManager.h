#pragma once

#include "Audio/Effects/SfxRepository.h"
#include "Audio/Music/MusicManager.h"
#include "Foundation/Loop/CoroutineDispatcher.h"

namespace Vornhal::Audio {

/// Plays the sounds that have no place on the island.
class SfxManager final : public AudioManager, public Referable {
public:
    SfxManager(AudioMixer& mixer, AudioSource& uiSource, AudioSource& endingSource,
               const SfxRepository& repository, MusicManager& music,
               CoroutineDispatcher& dispatcher);

    /// Cuts off the effect before it.
    void PlayUIEffect(UIEffect effect, float pitch = 1);

    /// Ducks the game music for as long as the clan's sound lasts.
    void PlayClanEffect(ClanType clan, float pitch = 1);

    void PlayWinSound() { PlayEndSound(_repository.WinSound); }
    void PlayLoseSound() { PlayEndSound(_repository.LoseSound); }
    void SetDefaultSnapshot();

private:
    void PlayClip(float pitch, const AudioClip& clip);
    void PlayEndSound(const AudioClip& clip);
    Routine FadeMusicWhileAudioSourceIsPlaying(float clipLength);
    Routine SetMusicVolumeOverTime(float level);

    AudioSource& _uiSource;
    AudioSource& _endingSource;
    const SfxRepository& _repository;
    MusicManager& _music;
    CoroutineDispatcher& _dispatcher;
    JobId _ducking = 0;
};

} // namespace Vornhal::Audio
