#pragma once

#include "Foundation/Presentation/ReactivePresenter.h"
#include "Screens/Pause/ManualPauseView.h"
#include "Screens/Pause/PauseCauses.h"
#include "Screens/Pause/SystemPauseView.h"
#include "Screens/Tutorial/Tutorials.h"

namespace Vornhal::Pause {

/// Holds the game, and shows the window, while some clan has asked for a pause.
class ManualPauseReactivePresenter final : public ReactivePresenter<ManualPauseEntity> {
public:
    ManualPauseReactivePresenter(std::shared_ptr<ManualPauseEntity> entity, ManualPauseView& view,
                                 Tutorial::InGameTutorialBehaviour& tutorial, PauseCauses& pause);

private:
    void OnPauseChanged(ClanType clan);

    ManualPauseView& _view;
    Tutorial::InGameTutorialBehaviour& _tutorial;
    PauseCauses& _pause;
};

/// Holds the game while some device is away.
class SystemPauseReactivePresenter final : public ReactivePresenter<SystemPauseEntity> {
public:
    SystemPauseReactivePresenter(std::shared_ptr<SystemPauseEntity> entity, SystemPauseView& view,
                                 PauseCauses& pause);

private:
    void OnPauseStatusChanged();

    SystemPauseView& _view;
    PauseCauses& _pause;
};

} // namespace Vornhal::Pause
