/*
 * Links the game's data to its views. A root added to the storage has six of its references
 * subscribed to, and an entity that arrives in one of them gets a presenter made by the container.
 */
#include "App/Game/RootReactivePresenter.h"

#include "Screens/Events/IslandEventsReactivePresenter.h"
#include "Screens/Pause/PausePresenters.h"
#include "Screens/Resources/ResourcesPresenters.h"
#include "Screens/Votes/VotesReactivePresenter.h"

namespace Vornhal::App {

RootReactivePresenter::RootReactivePresenter(Container& container, const Game::RootStorage& roots)
    : _container(container) {
    _subscriptions += roots.Added.Subscribe(this, &RootReactivePresenter::BindDataSource);
}

// Present passes over a null entity. A reference that changes to another entity gets a further
// presenter, and nothing here takes the earlier one away.
void RootReactivePresenter::BindDataSource(const std::shared_ptr<Game::RootEntity>& root) {
    Present<IslandEvents::IslandEventsReactivePresenter>(root->IslandEvents);
    Present<Votes::VotesReactivePresenter>(root->Votes);
    Present<IslandResources::ResourcesReactivePresenter>(root->Resources);
    Present<IslandResources::ResourceTrendsReactivePresenter>(root->Trends);
    Present<Pause::ManualPauseReactivePresenter>(root->ManualPause);
    Present<Pause::SystemPauseReactivePresenter>(root->SystemPause);
}

} // namespace Vornhal::App
