/*
 * Follows each added clan, creates presenters for the playable villagers it lists, and disposes of
 * them when the villagers storage reports a removal.
 */
#include "Island/Villagers/ClansPresenter.h"

namespace Vornhal::Villagers {

ClansPresenter::ClansPresenter(const Clans::ClansStorage& clans, const VillagersStorage& villagers,
                               PresenterFactory& createPresenter)
    : _createPresenter(createPresenter) {
    _subscriptions += clans.Added.Subscribe(this, &ClansPresenter::Follow);
    _subscriptions += villagers.Removed.Subscribe(this, &ClansPresenter::Retire);
}

/// The views end with the scene, and need not go back to the pool first.
void ClansPresenter::Dispose() {
    // Goes first, so that no late change adds a presenter.
    _subscriptions.Clear();
    _presenters.clear();
}

void ClansPresenter::Follow(const Clans::ClanPtr& clan) {
    // The callback keeps a plain reference, so the clan must live until Dispose clears the
    // subscription.
    _subscriptions +=
        clan->Villagers().Changed.Subscribe([this, &listing = *clan] { ShowNewcomers(listing); });
    ShowNewcomers(*clan);
}

void ClansPresenter::ShowNewcomers(const Clans::ClanEntity& clan) {
    for (const VillagerPtr& villager : clan.Villagers()) {
        if (!villager || villager->IsDisposed() || !IsPlayable(villager->Clan())) continue;
        // Each change walks the whole list again, so this check prevents a second presenter for a
        // known id.
        if (!_presenters.contains(villager->Id())) {
            _presenters.emplace(villager->Id(), _createPresenter(villager));
        }
    }
}

void ClansPresenter::Retire(const VillagerPtr& villager) {
    // Takes the presenter out of the map before disposing of it. An unknown id gives an empty
    // node, and nothing happens.
    if (const auto presenter = _presenters.extract(villager->Id())) presenter.mapped()->Dispose();
}

} // namespace Vornhal::Villagers
