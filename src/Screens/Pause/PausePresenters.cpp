#include "Screens/Pause/PausePresenters.h"

namespace Vornhal::Pause {

ManualPauseReactivePresenter::ManualPauseReactivePresenter(
    std::shared_ptr<ManualPauseEntity> entity, ManualPauseView& view,
    Tutorial::InGameTutorialBehaviour& tutorial, GamePause& gamePause)
    : ReactivePresenter(std::move(entity)),
      _view(view),
      _tutorial(tutorial),
      _gamePause(gamePause) {
    const auto follow = [this] { OnPauseChanged(_entity->PauseRequestingClan()); };
    _subscriptions += _entity->GetProperty("PauseRequestingClan").ValueChanged.Subscribe(follow);
    follow();
}

void ManualPauseReactivePresenter::OnPauseChanged(ClanType clan) {
    _view.OnPauseChanged(clan);
    if (clan != ClanType::None) return _gamePause.Pause();
    _tutorial.Close();
    _gamePause.Unpause();
}

SystemPauseReactivePresenter::SystemPauseReactivePresenter(
    std::shared_ptr<SystemPauseEntity> entity, SystemPauseView& view, GamePause& gamePause)
    : ReactivePresenter(std::move(entity)), _view(view), _gamePause(gamePause) {
    for (const char* property : {"RequestedClans", "HostIndex"}) {
        _subscriptions += _entity->GetProperty(property).ValueChanged.Subscribe(
            this, &SystemPauseReactivePresenter::OnPauseStatusChanged);
    }
    OnPauseStatusChanged();
}

void SystemPauseReactivePresenter::OnPauseStatusChanged() {
    const SystemPauseStatus status = _entity->Status();
    _view.UpdatePauseStatus(status);
    if (_gamePause.IsPaused() && !_hasPausedTheGame) return;
    _hasPausedTheGame = !status.PausedClans.empty();
    _hasPausedTheGame ? _gamePause.Pause() : _gamePause.Unpause();
}

} // namespace Vornhal::Pause
