/*
 * Binds one villager entity to a pooled view. The constructor spawns the view, gives it its
 * commands, forwards property changes to it and adds it to the storage. The view goes back to the
 * pool in one of two ways, and _isLeaving decides which: DisposeImpl despawns it directly, or,
 * once the villager has died or left, the callback handed to the view does so after the last
 * scene.
 */
#include "Island/Villagers/VillagerReactivePresenter.h"

namespace Vornhal::Villagers {

VillagerReactivePresenter::VillagerReactivePresenter(VillagerPtr villager,
                                                     CharacterViewRepository& pool,
                                                     VillagersViewStorage& views,
                                                     Abilities::AbilitiesController& abilities,
                                                     GravestoneFactory& gravestones)
    : ReactivePresenter(std::move(villager)),
      _pool(pool),
      _views(views),
      _abilities(abilities),
      _gravestones(gravestones),
      _view(pool.SpawnVillager(_entity->Clan(), _entity->Id())) {
    _view->MotivateCommand = abilities.MotivateCommand();
    _view->RelocateCommand = abilities.RelocateCommand();

    Forward("Clan", &VillagerView::SetClan);
    Forward("RelocationDestination", &VillagerView::RelocateTo);
    Forward("Task", &VillagerView::SetCurrentTask);
    Forward("Mood", &VillagerView::SetMood);
    Forward("State", &VillagerView::OnVillagerStateChanged);
    Forward("TargetPosition", &VillagerView::OnTargetPositionChanged);
    Forward("LookAtPosition", &VillagerView::OnRotationChanged);
    Forward("HasAlternativeSkin", &VillagerView::OnSkinChanged);
    _subscriptions += _entity->GetProperty<VillagerLivingStatus>("LivingStatus")
                          .Subscribe(this, &VillagerReactivePresenter::OnLivingStatusChanged);
    // Dragging depends on both IsBusy and the availability of the ability, so a change in either
    // recomputes the combined answer.
    _subscriptions +=
        _entity->GetProperty<bool>("IsBusy").Subscribe([this](bool) { UpdateCanDrag(); });
    _subscriptions += abilities.AvailabilityUpdated.Subscribe([this] { UpdateCanDrag(); });
    Forward("VoteInfluence", &VillagerView::OnVoteInfluenceChanged);

    _views.Add(_view);
}

void VillagerReactivePresenter::OnLivingStatusChanged(VillagerLivingStatus status) {
    // Normal returns before the exchange and leaves the flag alone. The first other status sets it
    // and goes on; a second one finds it true and returns, so the view is not despawned twice.
    if (status == VillagerLivingStatus::Normal || std::exchange(_isLeaving, true)) return;
    _view->MotivateCommand = _view->RelocateCommand = nullptr;

    // The presenter will be gone by then.
    const auto finish = [&pool = _pool, &gravestones = _gravestones, view = _view,
                         clan = _view->Clan(), status] {
        // The clan was copied when the callback was built, because the view sets its own clan to
        // None before this runs.
        if (status == VillagerLivingStatus::Dead)
            gravestones.SpawnGravestone(clan, view->Owner().Position());
        pool.DespawnWithId(view->Id());
    };
    _view->OnLivingStatusChanged(status, finish);
}

void VillagerReactivePresenter::UpdateCanDrag() {
    _view->OnCanDragChanged(!_entity->IsBusy() && _abilities.IsAvailable(AbilityId::Relocate));
}

void VillagerReactivePresenter::DisposeImpl() {
    _views.Remove(_view);
    if (!_isLeaving) _pool.DespawnWithId(_entity->Id());
}

} // namespace Vornhal::Villagers
