#pragma once

#include "Audio/Mixing/AudioManager.h"
#include "Audio/Music/MusicSettings.h"
#include "Engine/Sound/AudioSource.h"

namespace Vornhal::Audio {

/// Plays one main track at a time, the leading clan's theme in step over the game track, and a
/// clan's piece at the end.
class MusicManager final : public AudioManager {
public:
    using Sources = std::map<std::string, Ref<AudioSource>>;

    /// There is one source for each channel of `MusicSettings`.
    MusicManager(const TracksRepository& repository, AudioMixer& mixer, Sources sources,
                 const MusicSettings& settings);

    /// Silences the clan layer. A track that is already playing goes on.
    void PlayMainTheme(AudioTrack track, const std::string& channel);
    void PlayClanTheme(ClanType theme, float strength);
    void PlayClanEnd(ClanType clan, bool isVictory);
    void SwitchToGameEnd();

    /// The game channel's level, from 0 to 1.
    float GameMusicVolume() const;
    void SetGameMusicVolume(float level);

private:
    void SwitchToSnapshot(const std::string& name);
    void PlayOnChannel(const AudioClip& clip, const std::string& channel);

    const TracksRepository& _repository;
    const MusicSettings& _settings;
    Sources _sources;
    ClanType _currentClanTheme = ClanType::Admins;
    std::string _currentSnapshot = MusicSettings::MENU_CHANNEL;
    AudioTrack _currentTrack = AudioTrack::None;
};

} // namespace Vornhal::Audio
