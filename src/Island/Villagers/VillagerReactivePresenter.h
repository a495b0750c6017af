#pragma once

#include "Foundation/Presentation/ReactivePresenter.h"
#include "Island/Villagers/CharacterViewRepository.h"
#include "Island/Villagers/GravestoneFactory.h"
#include "Rules/Abilities/AbilitiesController.h"
#include "Rules/Villagers/VillagerEntity.h"

namespace Vornhal::Villagers {

/// Hands every change of one villager to its view, and sees the view back into the pool.
class VillagerReactivePresenter final : public ReactivePresenter<VillagerEntity> {
public:
    VillagerReactivePresenter(VillagerPtr villager, CharacterViewRepository& pool,
                              VillagersViewStorage& views,
                              Abilities::AbilitiesController& abilities,
                              GravestoneFactory& gravestones);

private:
    template <class T>
    void Forward(std::string_view property, void (VillagerView::*handler)(T)) {
        _subscriptions += _entity->GetProperty<T>(property).Subscribe(_view.Get(), handler);
    }

    void OnLivingStatusChanged(VillagerLivingStatus status);
    void UpdateCanDrag();
    void DisposeImpl() override;

    CharacterViewRepository& _pool;
    VillagersViewStorage& _views;
    Abilities::AbilitiesController& _abilities;
    GravestoneFactory& _gravestones;
    const Ref<VillagerView> _view;
    /// The view plays its last scene, and goes back to the pool by itself.
    bool _isLeaving = false;
};

} // namespace Vornhal::Villagers
