/*
 * Adds to the registry the audio types that carry a static Describe; AudioVolumeSlider has none,
 * so only its two subclasses are added.
 */
#include "Audio/AudioTypes.h"

#include "Audio/AudioInstaller.h"
#include "Audio/Controls/ControlSounds.h"
#include "Audio/Controls/VolumeSliders.h"

namespace Vornhal {

void RegisterAudioTypes(TypeRegistry& registry) {
    using namespace Audio;
    registry.Add<AudioInstaller, AudioOnClick, AudioOnToggle, MusicVolumeSlider, SfxVolumeSlider>();
}

} // namespace Vornhal
