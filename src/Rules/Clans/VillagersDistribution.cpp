#include "Rules/Clans/VillagersDistribution.h"

namespace Vornhal::Clans {
namespace {

int Population(const ClanPtr& clan) {
    return clan->Villagers().Count();
}

} // namespace

PopulationDeltas DistributeEvenly(std::vector<ClanPtr> clans) {
    std::ranges::stable_sort(clans, {}, Population);
    const int count = static_cast<int>(clans.size());
    int total = 0;
    for (const ClanPtr& clan : clans) total += Population(clan);

    const auto shortfall = [&](int position) {
        const int target = total / count + (position < total % count ? 1 : 0);
        return target - Population(clans[position]);
    };

    PopulationDeltas deltas;
    for (int i = 0; i < count; ++i) deltas[clans[i]->GetClanType()] = shortfall(i);

    for (int giver = 0; giver < count; ++giver) {
        for (int receiver = count - 1; receiver >= 0; --receiver) {
            while (shortfall(giver) < 0 && shortfall(receiver) > 0) {
                ClanEntity& from = *clans[giver];
                from.TransferVillagerToClan(from.Villagers().Items().back(), *clans[receiver]);
            }
        }
    }
    return deltas;
}

} // namespace Vornhal::Clans
