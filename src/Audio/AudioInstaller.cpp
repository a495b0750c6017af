/*
 * Binds the music, the sound effects and the sounds of the controls to the sources, mixers and
 * settings given in the scene. The two managers are built by factories that look up their mixers
 * by name when they run.
 */
#include "Audio/AudioInstaller.h"

#include "Audio/Controls/ControlSounds.h"
#include "Engine/Sound/AudioSystem.h"

namespace Vornhal::Audio {

void AudioInstaller::Describe(Type<AudioInstaller>& type) {
    type.Required("tracks", &AudioInstaller::_tracksRepository)
        .Required("effects", &AudioInstaller::_sfxRepository)
        .Required("musicSources", &AudioInstaller::_musicSources)
        .Required("uiSource", &AudioInstaller::_uiSource)
        .Required("endingSource", &AudioInstaller::_endingSource)
        .Required("musicMixer", &AudioInstaller::_musicMixer)
        .Required("sfxMixer", &AudioInstaller::_sfxMixer)
        .Required("musicSettings", &AudioInstaller::_settings)
        .Required("sfxSettings", &AudioInstaller::_sfxSettings);
}

// The factories capture this installer and read its fields when they run, so it must still exist
// whenever the container makes a manager.
void AudioInstaller::InstallBindings(Container& container) {
    container.BindShared(_sfxRepository);
    container.BindShared(_sfxSettings);
    container.Bind<MusicManager>([this] {
        return MusicManager(*_tracksRepository, Use<AudioSystem>().Mixer(_musicMixer),
                            _musicSources, *_settings);
    });
    // The container supplies both parameters, so the music manager is made before the effects
    // manager that is built on it.
    container.Bind<SfxManager>([this](MusicManager& music, CoroutineDispatcher& dispatcher) {
        return SfxManager(Use<AudioSystem>().Mixer(_sfxMixer), *_uiSource, *_endingSource,
                          *_sfxRepository, music, dispatcher);
    });
    container.Bind<ControlSounds>().AtOnce();
}

} // namespace Vornhal::Audio
