/*
 * Ties the general character controller to the villager animator: its start and stop hooks become
 * an animation chosen by body, and the cancelling of it.
 */
#pragma once

#include "Island/Characters/CharactersController.h"
#include "Island/Villagers/CharacterViewRepository.h"

namespace Vornhal::Villagers {

/// Steers the people who are no villagers: robots patrol, refugees roam and tourists take pictures.
class CharactersNavigationController final : public Characters::CharactersController<VillagerView> {
public:
    CharactersNavigationController(const CharactersStorage& storage, CharacterViewRepository& pool,
                                   ScaleAnimationHelper& scaling, CoroutineDispatcher& dispatcher,
                                   GamePause& pause)
        : CharactersController(storage, pool, scaling, dispatcher, pause) {}

private:
    // The body must be set by now. One without an animation of its own gets the catalogue's Null
    // animation.
    void StartNavigationRoutine(VillagerView& view) override {
        view.GetVillagerAnimator().PlayNonVillagerAnimation(view.Body());
    }

    // Ends the walk too, and does nothing if no animation is current.
    void StopCurrentAction(VillagerView& view) override {
        view.GetVillagerAnimator().CancelCurrentAnimation();
    }
};

} // namespace Vornhal::Villagers
