/*
 * Plays music through one audio source for each channel, and blends the channels by mixer states
 * and volume parameters. Main and end pieces go to the channel of the current state, while the
 * clan theme runs on a channel of its own with its own volume. PlayMainTheme and PlayClanEnd both
 * silence that layer first, through PlayClanTheme.
 */
#include "Audio/Music/MusicManager.h"

#include "Engine/Core/Log.h"

namespace Vornhal::Audio {
namespace {

constexpr auto MUSIC_VOLUME_PARAM = "MusicVolume";
constexpr auto GAME_VOLUME_PARAM = "GameVolume";
constexpr auto CLAN_THEME_VOLUME_PARAM = "ClanThemeVolume";

} // namespace

MusicManager::MusicManager(const TracksRepository& repository, AudioMixer& mixer, Sources sources,
                           const MusicSettings& settings)
    : AudioManager(mixer, MUSIC_VOLUME_PARAM),
      _repository(repository),
      _settings(settings),
      _sources(std::move(sources)) {}

void MusicManager::PlayMainTheme(AudioTrack track, const std::string& channel) {
    PlayClanTheme(ClanType::None, 0);
    // A repeated track returns before the channel is looked at, so it neither restarts nor changes
    // the state.
    if (std::exchange(_currentTrack, track) == track) return;
    SwitchToSnapshot(channel);
    // Takes _currentSnapshot rather than the argument, because SwitchToSnapshot may have refused
    // that name.
    PlayOnChannel(_repository.Track(track), _currentSnapshot);
}

void MusicManager::PlayClanTheme(ClanType theme, float strength) {
    if (std::exchange(_currentClanTheme, theme) != theme) {
        PlayOnChannel(_repository.Clan(theme).Theme, MusicSettings::THEME_CHANNEL);
        // Must follow PlayOnChannel, which restarts the source. While the theme stays the same,
        // calls change only its volume.
        _sources.at(MusicSettings::THEME_CHANNEL)
            ->SetPlayPosition(_sources.at(MusicSettings::GAME_CHANNEL)->PlayPosition());
    }
    Mixer().SetParameter(CLAN_THEME_VOLUME_PARAM,
                         _settings.ClanChannelAttenuation.GetAttenuation(Math::Clamp01(strength)));
}

void MusicManager::PlayClanEnd(ClanType clan, bool isVictory) {
    PlayClanTheme(ClanType::None, 0);
    // Looked up before the state changes: an unlisted clan throws here and leaves the mixer's
    // state as it was.
    const TracksRepository::ClanEntry pieces = _repository.Clan(clan);
    SwitchToSnapshot(MusicSettings::END_CHANNEL);
    PlayOnChannel(isVictory ? pieces.Win : pieces.Lose, _currentSnapshot);
}

// Drops the clan and game levels set earlier and moves to the end state, but unlike PlayClanEnd
// starts no clip.
void MusicManager::SwitchToGameEnd() {
    Mixer().ClearParameter(CLAN_THEME_VOLUME_PARAM);
    Mixer().ClearParameter(GAME_VOLUME_PARAM);
    SwitchToSnapshot(MusicSettings::END_CHANNEL);
}

float MusicManager::GameMusicVolume() const {
    const auto& channel = _settings.GameChannelAttenuation;
    // An unset parameter counts as 0 dB. With the default bounds of -80 and 0 that reads as 1, and
    // -40 dB as 0.5.
    return Math::InverseLerp(channel.MinVolume, channel.MaxVolume,
                             Mixer().GetParameter(GAME_VOLUME_PARAM).value_or(0));
}

void MusicManager::SetGameMusicVolume(float level) {
    Mixer().SetParameter(GAME_VOLUME_PARAM, _settings.GameChannelAttenuation.GetAttenuation(level));
}

void MusicManager::SwitchToSnapshot(const std::string& name) {
    // Refused names leave _currentSnapshot alone, so it stays a key of _sources as long as the
    // menu channel, its first value, has a source.
    if (name == MusicSettings::THEME_CHANNEL || !_sources.contains(name)) return;
    _currentSnapshot = name;
    Mixer().TransitionTo(name, _settings.TransitionDuration);
}

void MusicManager::PlayOnChannel(const AudioClip& clip, const std::string& channel) {
    AudioSource& source = *_sources.at(channel);
    source.Stop();
    source.Clip = clip;
    if (clip) {
        source.Play();
    } else {
        Log::Info("No track: music will stop playing.");
    }
}

} // namespace Vornhal::Audio
