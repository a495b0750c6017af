#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Sound/AudioMixer.h"
#include "Engine/Sound/IAudioOutput.h"

namespace Vornhal {

/// Plays its clip, and any number of one-shots over it, into a mixer's group. It falls silent
/// when it is disabled.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts `Clip` from its beginning.
    void Play() { PlayFrom(0); }
    void PlayOneShot(const AudioClip& clip);

    /// Cuts off the one-shots too.
    void Stop();

    bool IsPlaying() const { return _main || !_oneShots.empty(); }

    /// Within `Clip`, in seconds. Setting it does nothing unless the clip is playing.
    float PlayPosition() const { return _main ? _main->Position() : 0; }
    void SetPlayPosition(float seconds);

    AudioClip Clip;
    bool Loops = false;
    float Volume = 1;
    float Pitch = 1;

private:
    void FindOutput(const DataNode& fields);
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    void PlayFrom(float seconds);
    IVoice::Mix CurrentMix() const;

    /// "mixer/Group".
    std::string _output = "sound/World";
    bool _playsWhenActivated = false;
    /// If given, the sound comes from its object: in full up to the first distance from the camera,
    /// fading to nothing at the second.
    std::optional<Vector2> _range;

    const AudioMixer* _mixer = nullptr;
    std::string _group;
    std::unique_ptr<IVoice> _main;
    std::vector<std::unique_ptr<IVoice>> _oneShots;
};

} // namespace Vornhal
