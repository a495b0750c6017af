#include "Audio/AudioTypes.h"

#include "Audio/AudioInstaller.h"
#include "Audio/Controls/AudioControls.h"

namespace Vornhal {

void RegisterAudioTypes(TypeRegistry& registry) {
    using namespace Audio;
    registry.Add<AudioInstaller, AudioOnClick, AudioOnToggle, MusicVolumeSlider, SfxVolumeSlider>();
}

} // namespace Vornhal
