#pragma once

#include "Engine/Scene/Scene.h"
#include "Screens/Pause/ManualPauseView.h"
#include "Screens/Pause/PauseCauses.h"
#include "Screens/Pause/SystemPauseView.h"

namespace Vornhal::Pause {

/// Binds the two pause windows, for their presenters, and what holds the game.
class PauseInstaller final : public Installer {
public:
    static void Describe(Type<PauseInstaller>& type) {
        type.Required("manualPause", &PauseInstaller::_manualPause)
            .Required("systemPause", &PauseInstaller::_systemPause);
    }

    void InstallBindings(Container& container) override {
        container.BindInstance(*_manualPause);
        container.BindInstance(*_systemPause);
        container.Bind<PauseCauses>();
    }

private:
    Ref<ManualPauseView> _manualPause;
    Ref<SystemPauseView> _systemPause;
};

} // namespace Vornhal::Pause
