/*
 * Clamps and stores the clans' amounts, reports those that reach zero, and ranks the clans,
 * treating nearly equal amounts as ties.
 */
#include "Rules/Resources/ResourcesEntity.h"

#include "Engine/Core/Random.h"

namespace Vornhal::IslandResources {

void ResourcesEntity::SetResource(ClanType clan, float value) {
    _resources.Set(ToInt(clan), std::clamp(value, 0.f, MAX_RESOURCES_AMOUNT));
    // Reads back the clamped value, so a write of -3 is reported too. Handlers run after the new
    // amount is stored.
    if (GetResource(clan) <= 0) ResourcesDropToZero.Raise(clan);
}

std::vector<ClanType> ResourcesEntity::GetClansWithMostResources() const {
    std::vector<ClanType> leaders;
    // If every clan is at zero, none exceeds this start value, but each one ties with it and is
    // listed.
    float most = 0;
    for (const ClanType clan : ClanSettings::ClansByIndex) {
        const float resource = GetResource(clan);
        if (resource > most) {
            leaders = {clan};
            most = resource;
        } else if (Math::Approximately(resource, most)) {
            leaders.push_back(clan);
        }
    }
    return leaders;
}

PerClan<ClanType> ResourcesEntity::ClansSortedByResources() const {
    const auto overtakes = [this](ClanType clan, ClanType ahead) {
        const float own = GetResource(clan), other = GetResource(ahead);
        return Math::Approximately(own, other) ? Random::Value() > 0.5f : own > other;
    };

    // An insertion sort, because the library's sorts are undefined for a comparison by chance.
    PerClan<ClanType> ranking = ClanSettings::PlayableClans;
    // The loop bounds end the sort whatever the coin toss answers, after at most ten comparisons
    // for five clans.
    for (int sorted = 1; sorted < ClanSettings::Count; ++sorted) {
        for (int i = sorted; i > 0 && overtakes(ranking[i], ranking[i - 1]); --i) {
            std::swap(ranking[i], ranking[i - 1]);
        }
    }
    return ranking;
}

} // namespace Vornhal::IslandResources
