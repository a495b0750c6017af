#pragma once

#include "Engine/Services/Container.h"
#include "Rules/Game/ModelFactory.h"

namespace Vornhal::App {

/// Puts the game on screen: it gives each entity that the root comes to name a presenter, which
/// lives as long as the game scene.
class RootReactivePresenter {
public:
    RootReactivePresenter(Container& container, const Game::RootStorage& roots);

private:
    void BindDataSource(const std::shared_ptr<Game::RootEntity>& root);

    /// The presenter's constructor takes the entity first, and then any services.
    template <class Presenter, class Entity>
    void Present(const Game::RootEntity::Reference<Entity>& reference) {
        _subscriptions += reference.Subscribe([this](const std::shared_ptr<Entity>& entity) {
            if (entity) _container.Own(_container.Create<Presenter>(entity));
        });
    }

    Container& _container;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::App
