#pragma once

#include "Engine/Data/Assets.h"
#include "Engine/Scene/Scene.h"
#include "Screens/Votes/VotePalette.h"

namespace Vornhal::UI {

/// Binds what the screens keep from one game to the next.
class ScreensInstaller final : public Installer {
    void InstallBindings(Container& container) override;
};

/// Each of the following binds the views of the prefab that it stands on.
class VotesInstaller final : public Installer {
public:
    static void Describe(Type<VotesInstaller>& type) {
        type.Required("palette", &VotesInstaller::_palette);
    }

private:
    void InstallBindings(Container& container) override;

    Asset<VotePalette> _palette;
};

class IslandEventsInstaller final : public Installer {
    void InstallBindings(Container& container) override;
};

class HudInstaller final : public Installer {
    void InstallBindings(Container& container) override;
};

class InGameTutorialInstaller final : public Installer {
    void InstallBindings(Container& container) override;
};

} // namespace Vornhal::UI
