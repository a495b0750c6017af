#pragma once

#include "App/Scenes/EndGameScene.h"
#include "Common/Clans/ClanVisualSettings.h"

namespace Vornhal::App {

/// Binds what lasts as long as the application, and starts it on the splash.
class BootstrapInstaller final : public Installer {
public:
    static void Describe(Type<BootstrapInstaller>& type);

    /// Where an `HtmlLogOutput` that is begun now belongs: in the application's data folder.
    static std::filesystem::path GetLogPath();

    void InstallBindings(Container& container) override;

private:
    void BindScenes(Container& container);

    std::string _splashScene;
    std::string _mainMenuScene;
    std::string _visualScene;
    std::string _lobbyScene;
    std::string _gameScene;
    std::string _endScene;
    Asset<ClanVisualSettingsRepository> _clanVisuals;
    Asset<EndScenesSettings> _endScenesSettings;
};

/// Binds one game's connection and rules, with the host's own if this device is the host. The
/// island and the screens bring installers of their own.
class RootInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// Lets a clan's ending, which is loaded inside the end scene, reach that scene's behaviour.
class EndGameInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Vornhal::App
