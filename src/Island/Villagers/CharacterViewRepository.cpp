/*
 * Spawns and resets the views of one pool, and lists the non-villagers among them.
 */
#include "Island/Villagers/CharacterViewRepository.h"

namespace Vornhal::Villagers {

VillagerView& CharacterViewRepository::SpawnVillager(ClanType clan, int id) {
    VillagerView& view = SpawnWithId(id);
    view.Initialise(clan, id);
    view.Navigation().TeleportToSpawnPoint(clan);
    return view;
}

VillagerView& CharacterViewRepository::SpawnCharacter(BodyType body, int id) {
    VillagerView& view = SpawnWithId(id);
    view.Initialise(ClanType::None, id);
    view.SetBody(body);
    // Comes last, so that whoever reads the list finds the body already set.
    _characters.Add(view);
    return view;
}

void CharacterViewRepository::OnDespawned(VillagerView& view) {
    // Runs for villagers too, which were never added.
    _characters.Remove(view);
    view.Reset();
}

} // namespace Vornhal::Villagers
