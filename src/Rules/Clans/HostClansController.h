#pragma once

#include "Common/Score/GameStatistics.h"
#include "Foundation/Loop/CoroutineDispatcher.h"
#include "Rules/Clans/ClansStorage.h"
#include "Rules/Clans/VillagersDistribution.h"
#include "Rules/Villagers/VillagersStorage.h"

namespace Vornhal::Clans {

/// Moves villagers between clans. A move of an unknown villager, into its own clan or into no
/// playable clan changes nothing.
class HostClansController : public Referable {
public:
    HostClansController(Villagers::VillagersStorage& villagers, ClansStorage& clans,
                        CoroutineDispatcher& dispatcher, GameStatistics& statistics)
        : _villagers(villagers), _clans(clans), _dispatcher(dispatcher), _statistics(statistics) {}

    /// Announces the move, so that every device can show it, and makes it a frame later. The
    /// villager arrives in a normal state and mood.
    void RelocateVillager(ClanType toClan, int villagerId);

    void TransferVillagersToClan(ClanType toClan, const std::vector<int>& villagerIds);

    /// Unlike the other moves, these do not count in the statistics.
    PopulationDeltas DistributeVillagersEvenly() { return DistributeEvenly(_clans.Entities()); }

private:
    Routine Relocate(Villagers::VillagerPtr villager, ClanType toClan);
    bool CanMove(const Villagers::VillagerPtr& villager, ClanType toClan) const;
    void Transfer(const Villagers::VillagerPtr& villager, ClanType toClan);

    Villagers::VillagersStorage& _villagers;
    ClansStorage& _clans;
    CoroutineDispatcher& _dispatcher;
    GameStatistics& _statistics;
};

} // namespace Vornhal::Clans
