/*
 * Shows a manager's volume on a slider once, at start, then passes the slider's changes back to
 * that manager.
 */
#include "Audio/Controls/VolumeSliders.h"

#include "Engine/Ui/Slider.h"

namespace Vornhal::Audio {

void AudioVolumeSlider::Start() {
    auto& slider = Owner().RequireComponent<Slider>();
    slider.SetRange(MIN_VOLUME, MAX_VOLUME);
    slider.SetValue(_manager->Volume());
    _changes = slider.ValueChanged.Subscribe(_manager, &AudioManager::SetVolume);
}

} // namespace Vornhal::Audio
