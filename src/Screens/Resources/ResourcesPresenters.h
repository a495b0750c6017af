/*
 * Carries resources and trends from their entities to the same view. Whenever an entity's list is
 * replaced, its presenter passes on the whole list, and each bar finds its own clan there.
 */
#pragma once

#include "Foundation/Presentation/ReactivePresenter.h"
#include "Rules/Resources/ResourcesStorage.h"
#include "Screens/Resources/ResourceBars.h"

namespace Vornhal::IslandResources {

/// Keeps the bars at the clans' resources.
class ResourcesReactivePresenter final : public ReactivePresenter<ResourcesEntity> {
public:
    ResourcesReactivePresenter(std::shared_ptr<ResourcesEntity> entity, ResourcesView& view)
        : ReactivePresenter(std::move(entity)) {
        // The lambda reads _entity because the parameter has been moved from. It refers to the
        // view itself, which must outlive the subscription.
        _subscriptions += _entity->Resources().Replaced.Subscribe(
            [this, &view] { view.OnResourceChange(_entity->Resources().Items()); });
    }
};

/// Keeps the bars' arrows at the clans' trends.
class ResourceTrendsReactivePresenter final : public ReactivePresenter<ResourceTrendsEntity> {
public:
    ResourceTrendsReactivePresenter(std::shared_ptr<ResourceTrendsEntity> entity,
                                    ResourcesView& view)
        : ReactivePresenter(std::move(entity)) {
        // Goes to OnTrendsChange, which leaves the bars' fill alone.
        _subscriptions += _entity->Trends().Replaced.Subscribe(
            [this, &view] { view.OnTrendsChange(_entity->Trends().Items()); });
    }
};

} // namespace Vornhal::IslandResources
