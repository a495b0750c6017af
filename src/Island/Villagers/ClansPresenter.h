#pragma once

#include "Island/Villagers/VillagerReactivePresenter.h"
#include "Rules/Clans/ClansStorage.h"
#include "Rules/Villagers/VillagersStorage.h"

namespace Vornhal::Villagers {

/// Keeps one presenter for each villager, from when a clan first lists it until it leaves the game.
/// So a villager that changes clan keeps its view, in whichever order the two lists arrive.
class ClansPresenter final : public IDisposable {
public:
    using PresenterFactory = Factory<VillagerReactivePresenter, VillagerPtr>;

    ClansPresenter(const Clans::ClansStorage& clans, const VillagersStorage& villagers,
                   PresenterFactory& createPresenter);

    void Dispose() override;

private:
    void Follow(const Clans::ClanPtr& clan);
    void ShowNewcomers(const Clans::ClanEntity& clan);
    void Retire(const VillagerPtr& villager);

    PresenterFactory& _createPresenter;
    std::map<int, std::unique_ptr<VillagerReactivePresenter>> _presenters;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Villagers
