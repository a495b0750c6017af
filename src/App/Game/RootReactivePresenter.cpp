#include "App/Game/RootReactivePresenter.h"

namespace Vornhal::App {

RootReactivePresenter::RootReactivePresenter(Container& container, const Game::RootStorage& roots)
    : _container(container) {
    _subscriptions += roots.Added.Subscribe(this, &RootReactivePresenter::BindDataSource);
}

void RootReactivePresenter::BindDataSource(
    [[maybe_unused]] const std::shared_ptr<Game::RootEntity>& root) {}

} // namespace Vornhal::App
