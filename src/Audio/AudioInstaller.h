#pragma once

#include "Audio/Effects/SfxManager.h"
#include "Engine/Scene/Scene.h"

namespace Vornhal::Audio {

/// Binds both managers and their catalogues, for the whole application. The prefab
/// `application/audio` has it, with the sources.
class AudioInstaller final : public Installer {
public:
    static void Describe(Type<AudioInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Asset<TracksRepository> _tracksRepository;
    Asset<SfxRepository> _sfxRepository;
    MusicManager::Sources _musicSources;
    Ref<AudioSource> _uiSource;
    Ref<AudioSource> _endingSource;
    std::string _musicMixer;
    std::string _sfxMixer;
    Asset<MusicSettings> _settings;
    Asset<SfxSettings> _sfxSettings;
};

} // namespace Vornhal::Audio
