/*
 * Adds up what a clan's villagers produce in a year, afresh on every call, from their state, vote
 * influence and mood.
 */
#include "Rules/Resources/HostVillagerProductivityController.h"

#include "Engine/Core/Log.h"

namespace Vornhal::IslandResources {

float HostVillagerProductivityController::GetClanProductivity(ClanType clanType) const {
    const Clans::ClanPtr clan = _clans.GetClan(clanType);
    if (!clan) {
        throw std::invalid_argument(fmt::format(
            "Clan {} was not registered in productivity controller", ToString(clanType)));
    }
    float sum = 0;
    for (const auto& villager : clan->Villagers()) sum += ProductivityOf(*villager);
    return sum;
}

float HostVillagerProductivityController::ProductivityOf(
    const Villagers::VillagerEntity& villager) const {
    if (villager.State() != VillagerState::Normal) return 0;
    // A vote influence replaces the mood's output instead of adding to it, so the mood counts only
    // while the influence is 0.
    if (villager.VoteInfluence() != 0)
        return _votesSettings.GetVoteInfluence(villager.VoteInfluence());
    // A normal gain of 2 and a modifier of 1.5 make 3.
    return _resourcesSettings.VillagerNormalProductivity *
           _modifiers.GetProductivityModifier(villager.Mood());
}

} // namespace Vornhal::IslandResources
