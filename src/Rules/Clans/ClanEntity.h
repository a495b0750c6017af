#pragma once

#include "Rules/Villagers/VillagerEntity.h"

namespace Vornhal::Clans {

/// One clan and its villagers. On the host a villager joins and leaves the list by addition and
/// removal; on other devices a patch may also replace one villager by another.
class ClanEntity final : public Model {
public:
    static constexpr std::string_view TYPE_ID = "ClanEntity";

    ClanEntity(ClanType clanType, int id) : Model(TYPE_ID, id), _clanType(clanType) {
        Replicate("ClanType", _clanType);
        Replicate("Villagers", _villagers);
    }

    ClanType GetClanType() const { return _clanType.Value(); }

    ObservableList<Villagers::VillagerPtr>& Villagers() { return _villagers; }
    const ObservableList<Villagers::VillagerPtr>& Villagers() const { return _villagers; }

    /// The target lists the villager before this clan drops it, so it keeps its view.
    void TransferVillagerToClan(Villagers::VillagerPtr villager, ClanEntity& target) {
        villager->SetClan(target.GetClanType());
        target._villagers.Add(villager);
        _villagers.Remove(villager);
    }

private:
    SingleProperty<ClanType> _clanType;
    ModelCollectionProperty<Villagers::VillagerEntity> _villagers;
};

using ClanPtr = std::shared_ptr<ClanEntity>;

} // namespace Vornhal::Clans
