#pragma once

#include "Foundation/Storage/ModelsStorage.h"
#include "Rules/Villagers/VillagerEntity.h"

namespace Vornhal::Villagers {

/// Every villager of the game. Removing one disposes it, which is how it leaves the island.
class VillagersStorage final : public ModelsStorage<VillagerEntity> {
public:
    /// Null for an unknown id.
    VillagerPtr GetVillager(int id) const {
        const auto found = std::ranges::find(Entities(), id, &Model::Id);
        return found == Entities().end() ? nullptr : *found;
    }

    bool IsVillagerInteractable(int id) const {
        const VillagerPtr villager = GetVillager(id);
        return villager && !villager->IsBusy();
    }

private:
    void OnRemoved(const VillagerPtr& villager) override {
        ModelsStorage::OnRemoved(villager);
        villager->Dispose();
    }
};

} // namespace Vornhal::Villagers
