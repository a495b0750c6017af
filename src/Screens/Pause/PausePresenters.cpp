/*
 * Turns the state of the two pause entities into windows and holds on the game. Each presenter
 * subscribes to its entity's properties and then runs its handler once, to catch a pause that is
 * already in force. Each holds a cause of its own, so the end of one pause does not resume a game
 * that the other still holds.
 */
#include "Screens/Pause/PausePresenters.h"

namespace Vornhal::Pause {

ManualPauseReactivePresenter::ManualPauseReactivePresenter(
    std::shared_ptr<ManualPauseEntity> entity, ManualPauseView& view,
    Tutorial::InGameTutorialBehaviour& tutorial, PauseCauses& pause)
    : ReactivePresenter(std::move(entity)), _view(view), _tutorial(tutorial), _pause(pause) {
    const auto follow = [this] { OnPauseChanged(_entity->PauseRequestingClan()); };
    _subscriptions += _entity->GetProperty("PauseRequestingClan").ValueChanged.Subscribe(follow);
    follow();
}

void ManualPauseReactivePresenter::OnPauseChanged(ClanType clan) {
    _view.OnPauseChanged(clan);
    if (clan != ClanType::None) return _pause.Hold(PauseCause::Manual);
    // Also reached from the constructor when no clan has asked for a pause.
    _tutorial.Close();
    _pause.Release(PauseCause::Manual);
}

SystemPauseReactivePresenter::SystemPauseReactivePresenter(
    std::shared_ptr<SystemPauseEntity> entity, SystemPauseView& view, PauseCauses& pause)
    : ReactivePresenter(std::move(entity)), _view(view), _pause(pause) {
    // Both matter: the clans decide whether the game is held, the host index which text is shown.
    // If both change, the handler runs twice, and holding a cause again adds nothing to release.
    for (const char* property : {"RequestedClans", "HostIndex"}) {
        _subscriptions += _entity->GetProperty(property).ValueChanged.Subscribe(
            this, &SystemPauseReactivePresenter::OnPauseStatusChanged);
    }
    OnPauseStatusChanged();
}

void SystemPauseReactivePresenter::OnPauseStatusChanged() {
    const SystemPauseStatus status = _entity->Status();
    _view.UpdatePauseStatus(status);
    status.PausedClans.empty() ? _pause.Release(PauseCause::System)
                               : _pause.Hold(PauseCause::System);
}

} // namespace Vornhal::Pause
