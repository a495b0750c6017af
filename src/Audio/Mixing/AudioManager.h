#pragma once

#include "Engine/Sound/AudioMixer.h"

namespace Vornhal::Audio {

/// The linear range of a master volume: from -80 dB to about -10 dB.
inline constexpr float MIN_VOLUME = 0.0001f;
inline constexpr float MAX_VOLUME = 0.316f;

/// Drives one mixer, and keeps its master volume in the preferences.
class AudioManager : public IInitializable {
public:
    void Initialize() override;

    /// Linear, within `MIN_VOLUME` and `MAX_VOLUME`.
    float Volume() const;
    void SetVolume(float volume);

protected:
    /// The name of the mixer's volume parameter is also the preference's key.
    AudioManager(AudioMixer& mixer, std::string volumeParameter)
        : _mixer(mixer), _volumeParameter(std::move(volumeParameter)) {}

    AudioMixer& Mixer() const { return _mixer; }

private:
    AudioMixer& _mixer;
    std::string _volumeParameter;
};

} // namespace Vornhal::Audio
