#pragma once

#include "Common/Clans/ClanType.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Data/Type.h"
#include "Engine/Sound/AudioClip.h"

namespace Vornhal::Audio {

enum class AudioTrack { None, Menu, Game };

/// The pieces of music. `None` always means silence.
struct TracksRepository {
    struct ClanEntry {
        static void Describe(Type<ClanEntry>& type);
        AudioClip Theme, Win, Lose;
    };

    static void Describe(Type<TracksRepository>& type);

    AudioClip Track(AudioTrack track) const;
    /// Throws for a clan that is not listed.
    ClanEntry Clan(ClanType clan) const;

    std::map<AudioTrack, AudioClip> Tracks;
    std::map<ClanType, ClanEntry> Clans;
};

struct MusicSettings {
    /// The channels. All but the first are also mix states.
    static constexpr auto THEME_CHANNEL = "Clan";
    static constexpr auto MENU_CHANNEL = "Menu";
    static constexpr auto GAME_CHANNEL = "Game";
    static constexpr auto END_CHANNEL = "End";

    /// How a channel's level, from 0 to 1, becomes decibels.
    struct ChannelAttenuationSettings {
        static void Describe(Type<ChannelAttenuationSettings>& type);

        float GetAttenuation(float level) const {
            return Math::Lerp(MinVolume, MaxVolume, VolumeDynamic.Evaluate(level));
        }

        AnimationCurve VolumeDynamic;
        float MinVolume = -80;
        float MaxVolume = 0;
    };

    static void Describe(Type<MusicSettings>& type);

    float TransitionDuration = 1;
    ChannelAttenuationSettings GameChannelAttenuation;
    ChannelAttenuationSettings ClanChannelAttenuation;
};

} // namespace Vornhal::Audio
