/*
 * Passes orders on to villagers by id; turning and walking go through `FindWilling`, which refuses
 * busy villagers unless the order is an event's own, while the skin can change at any time.
 */
#include "Rules/Villagers/VillagerController.h"

namespace Vornhal::Villagers {

void VillagerController::SetVillagerLookAt(int id, Vector2 point, bool asEventState) {
    if (const auto villager = FindWilling(id, asEventState)) villager->SetLookAtPosition(point);
}

void VillagerController::MakeVillagerGoToPosition(int id, Vector3 position, bool asEventState) {
    if (const auto villager = FindWilling(id, asEventState)) villager->SetTargetPosition(position);
}

void VillagerController::SetVillagerAlternativeSkin(int id, bool isAlternative) {
    if (const auto villager = _villagers.GetVillager(id))
        villager->SetAlternativeSkin(isAlternative);
}

VillagerPtr VillagerController::FindWilling(int id, bool asEventState) const {
    // An event order skips the busy check, so an unknown id is caught only by the null from
    // `GetVillager`.
    const bool isWilling = asEventState || _villagers.IsVillagerInteractable(id);
    return isWilling ? _villagers.GetVillager(id) : nullptr;
}

} // namespace Vornhal::Villagers
