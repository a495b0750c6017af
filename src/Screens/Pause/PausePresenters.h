#pragma once

#include "Foundation/Pause/GamePause.h"
#include "Foundation/Presentation/ReactivePresenter.h"
#include "Screens/Pause/ManualPauseView.h"
#include "Screens/Pause/SystemPauseView.h"
#include "Screens/Tutorial/Tutorials.h"

namespace Vornhal::Pause {

/// Holds the game, and shows the window, while some clan has asked for a pause.
class ManualPauseReactivePresenter final : public ReactivePresenter<ManualPauseEntity> {
public:
    ManualPauseReactivePresenter(std::shared_ptr<ManualPauseEntity> entity, ManualPauseView& view,
                                 Tutorial::InGameTutorialBehaviour& tutorial, GamePause& gamePause);

private:
    void OnPauseChanged(ClanType clan);

    ManualPauseView& _view;
    Tutorial::InGameTutorialBehaviour& _tutorial;
    GamePause& _gamePause;
};

/// Holds the game while some device is away. A pause that was there before is left alone.
class SystemPauseReactivePresenter final : public ReactivePresenter<SystemPauseEntity> {
public:
    SystemPauseReactivePresenter(std::shared_ptr<SystemPauseEntity> entity, SystemPauseView& view,
                                 GamePause& gamePause);

private:
    void OnPauseStatusChanged();

    SystemPauseView& _view;
    GamePause& _gamePause;
    bool _hasPausedTheGame = false;
};

} // namespace Vornhal::Pause
