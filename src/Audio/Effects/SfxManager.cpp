/*
 * Plays interface, clan and ending sounds, and makes room for the last two in the music. Interface
 * and clan effects share one source, where a new clip replaces the old one; endings have a source
 * of their own, which that replacement does not stop. A clan effect also runs a coroutine that
 * lowers the game music and raises it again, and _ducking holds its id so that the next clan
 * effect can stop it.
 */
#include "Audio/Effects/SfxManager.h"

#include "Engine/Core/Time.h"

namespace Vornhal::Audio {
namespace {

// Through AudioManager this is also the preference key, so another name would lose the saved
// volume.
constexpr auto SFX_VOLUME_PARAM = "SoundVolume";
constexpr float MUSIC_FADE_TIME = 0.2f;
constexpr float DUCKED_LEVEL = 0.2f;
constexpr float DUCKED_SHARE_OF_CLIP = 0.8f;

} // namespace

SfxManager::SfxManager(AudioMixer& mixer, AudioSource& uiSource, AudioSource& endingSource,
                       const SfxRepository& repository, MusicManager& music,
                       CoroutineDispatcher& dispatcher)
    : AudioManager(mixer, SFX_VOLUME_PARAM),
      _uiSource(uiSource),
      _endingSource(endingSource),
      _repository(repository),
      _music(music),
      _dispatcher(dispatcher) {}

void SfxManager::PlayUIEffect(UIEffect effect, float pitch) {
    PlayClip(pitch, _repository.Item(effect));
}

void SfxManager::PlayClanEffect(ClanType clan, float pitch) {
    const AudioClip clip = _repository.Item(clan);
    PlayClip(pitch, clip);
    // A fade stopped halfway would leave the music low, so the level returns to full first. It
    // also stays full when the clan has no clip.
    _music.SetGameMusicVolume(1);
    _dispatcher.Stop(_ducking);
    if (clip) _ducking = _dispatcher.Run(FadeMusicWhileAudioSourceIsPlaying(clip.Length()));
}

void SfxManager::SetDefaultSnapshot() {
    Mixer().TransitionTo("Main", 0);
}

void SfxManager::PlayClip(float pitch, const AudioClip& clip) {
    // Returns before Stop, so a missing clip leaves the current effect playing.
    if (!clip) return;
    _uiSource.Stop();
    _uiSource.Pitch = pitch;
    _uiSource.PlayOneShot(clip);
}

void SfxManager::PlayEndSound(const AudioClip& clip) {
    _endingSource.PlayOneShot(clip);
    _music.SwitchToGameEnd();
    Mixer().TransitionTo("Ending", MUSIC_FADE_TIME);
}

Routine SfxManager::FadeMusicWhileAudioSourceIsPlaying(float clipLength) {
    co_await SetMusicVolumeOverTime(DUCKED_LEVEL);
    // A clip of 2.2 s gives 0.2 s of fading down, (2.2 - 0.2) * 0.8 = 1.6 s of waiting and 0.2 s
    // of fading up, so the music is back shortly before the clip ends.
    co_await WaitForSeconds((clipLength - MUSIC_FADE_TIME) * DUCKED_SHARE_OF_CLIP);
    co_await SetMusicVolumeOverTime(1);
}

Routine SfxManager::SetMusicVolumeOverTime(float level) {
    const float start = _music.GameMusicVolume();
    for (float elapsed = 0; elapsed < MUSIC_FADE_TIME;) {
        elapsed += Time::Delta();
        _music.SetGameMusicVolume(Math::Lerp(start, level, elapsed / MUSIC_FADE_TIME));
        co_await NextFrame();
    }
    // The last frame seldom lands exactly on the fade time; this sets the exact target.
    _music.SetGameMusicVolume(level);
}

} // namespace Vornhal::Audio
