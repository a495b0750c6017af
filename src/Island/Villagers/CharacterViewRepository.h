#pragma once

#include "Foundation/Storage/PoolWithIds.h"
#include "Island/Villagers/VillagerView.h"

namespace Vornhal::Villagers {

/// The one pool of people, villagers or not. A view goes back with `DespawnWithId`.
class CharacterViewRepository final : public PoolWithIds<VillagerView> {
public:
    CharacterViewRepository(Scene& scene, Prefab prefab, CharactersStorage& characters)
        : PoolWithIds(scene, std::move(prefab), INITIAL_SIZE), _characters(characters) {}

    /// It stands at its clan's spawn point.
    VillagerView& SpawnVillager(ClanType clan, int id);

    /// With an id from `ID::NextClient`. It sets about whatever such a body does.
    VillagerView& SpawnCharacter(BodyType body, int id);

private:
    static constexpr int INITIAL_SIZE = 25;

    void OnDespawned(VillagerView& view) override;

    CharactersStorage& _characters;
};

} // namespace Vornhal::Villagers
