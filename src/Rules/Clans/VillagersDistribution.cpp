#include "Rules/Clans/VillagersDistribution.h"

namespace Vornhal::Clans {
namespace {

int Population(const ClanPtr& clan) {
    return clan->Villagers().Count();
}

void MoveLastVillager(ClanEntity& from, ClanEntity& to) {
    from.TransferVillagerToClan(from.Villagers().Items().back(), to);
}

} // namespace

PopulationDeltas DistributeEvenly(std::vector<ClanPtr> clans) {
    PopulationDeltas deltas;
    int total = 0;
    for (const ClanPtr& clan : clans) {
        deltas[clan->GetClanType()] = -Population(clan);
        total += Population(clan);
    }

    // Positions keep to this first order while villagers move.
    std::ranges::stable_sort(clans, {}, Population);
    const int count = static_cast<int>(clans.size());
    int average = total / count;

    if (Population(clans.back()) != average) {
        // The smaller clans, from the largest of them down, take from the larger ones in turn.
        int removeIndex = static_cast<int>(
            std::ranges::find_if(clans,
                                 [&](const ClanPtr& clan) { return Population(clan) > average; }) -
            clans.begin());
        int addIndex = removeIndex - 1;
        while (addIndex >= 0 && removeIndex < count) {
            ClanEntity& giver = *clans[removeIndex];
            ClanEntity& receiver = *clans[addIndex];
            while (giver.Villagers().Count() > average && receiver.Villagers().Count() < average)
                MoveLastVillager(giver, receiver);
            if (giver.Villagers().Count() == average) ++removeIndex;
            if (receiver.Villagers().Count() == average) --addIndex;
        }

        // What is left over goes out from the largest clans to the first ones of the order.
        for (int position = count - 1; position >= 0; --position) {
            ClanEntity& clan = *clans[position];
            if (clan.Villagers().Count() == average) break;
            for (; average < clan.Villagers().Count(); ++average) {
                const int excess = clan.Villagers().Count() - average;
                for (int receiver = 0; receiver < std::min(excess, position); ++receiver)
                    MoveLastVillager(clan, *clans[receiver]);
            }
        }
    }

    for (const ClanPtr& clan : clans) deltas[clan->GetClanType()] += Population(clan);
    return deltas;
}

} // namespace Vornhal::Clans
