#pragma once

#include "Rules/Villagers/VillagersStorage.h"

namespace Vornhal::Villagers {

/// Lets a story walk, turn and tint villagers. Host only. A busy villager obeys only orders that
/// are given `asEventState`; unknown ids are ignored.
class VillagerController {
public:
    explicit VillagerController(VillagersStorage& villagers) : _villagers(villagers) {}

    void SetVillagerLookAt(int id, Vector2 point, bool asEventState);
    void MakeVillagerGoToPosition(int id, Vector3 position, bool asEventState);
    void SetVillagerAlternativeSkin(int id, bool isAlternative);

private:
    VillagerPtr FindWilling(int id, bool asEventState) const;

    VillagersStorage& _villagers;
};

} // namespace Vornhal::Villagers
