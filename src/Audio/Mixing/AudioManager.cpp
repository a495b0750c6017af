/*
 * Converts a master volume between linear scale and decibels, and stores it under the mixer
 * parameter's name.
 */
#include "Audio/Mixing/AudioManager.h"

#include "Engine/Core/Preferences.h"

namespace Vornhal::Audio {

void AudioManager::Initialize() {
    // Going through SetVolume clamps a stored value too.
    SetVolume(Preferences::GetFloat(_volumeParameter, MAX_VOLUME));
}

float AudioManager::Volume() const {
    const auto decibels = _mixer.GetParameter(_volumeParameter);
    if (!decibels) return MIN_VOLUME;
    return std::clamp(std::pow(10.f, 0.05f * *decibels), MIN_VOLUME, MAX_VOLUME);
}

void AudioManager::SetVolume(float volume) {
    // The clamp keeps zero away from log10. A volume of 0.1 becomes -20 dB, which Volume turns
    // back into 0.1.
    volume = std::clamp(volume, MIN_VOLUME, MAX_VOLUME);
    _mixer.SetParameter(_volumeParameter, 20 * std::log10(volume));
    Preferences::SetFloat(_volumeParameter, volume);
    Preferences::Save();
}

} // namespace Vornhal::Audio
