/*
 * Binds the music data to its names and looks up clips by track or by clan. The two lookups treat
 * a gap differently: an unlisted track is silence, an unlisted clan an exception.
 */
#include "Audio/Music/MusicSettings.h"

namespace Vornhal::Audio {

void TracksRepository::ClanEntry::Describe(Type<ClanEntry>& type) {
    type.Field("theme", &ClanEntry::Theme)
        .Field("win", &ClanEntry::Win)
        .Field("lose", &ClanEntry::Lose);
}

void TracksRepository::Describe(Type<TracksRepository>& type) {
    type.Required("tracks", &TracksRepository::Tracks).Required("clans", &TracksRepository::Clans);
}

AudioClip TracksRepository::Track(AudioTrack track) const {
    const auto found = Tracks.find(track);
    return found == Tracks.end() ? AudioClip() : found->second;
}

TracksRepository::ClanEntry TracksRepository::Clan(ClanType clan) const {
    // None is tested before the map is read, so it needs no entry there. The result is a copy,
    // which callers may keep.
    return clan == ClanType::None ? ClanEntry() : Clans.at(clan);
}

// The curve's result is the weight between min and max: at 0.5 the default bounds give -40 dB.
void MusicSettings::ChannelAttenuationSettings::Describe(Type<ChannelAttenuationSettings>& type) {
    type.Field("curve", &ChannelAttenuationSettings::VolumeDynamic)
        .Required("min", &ChannelAttenuationSettings::MinVolume)
        .Required("max", &ChannelAttenuationSettings::MaxVolume);
}

void MusicSettings::Describe(Type<MusicSettings>& type) {
    type.Required("transitionDuration", &MusicSettings::TransitionDuration)
        .Required("gameChannel", &MusicSettings::GameChannelAttenuation)
        .Required("clanChannel", &MusicSettings::ClanChannelAttenuation);
}

} // namespace Vornhal::Audio
