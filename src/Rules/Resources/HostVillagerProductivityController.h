#pragma once

#include "Rules/Clans/ClansStorage.h"
#include "Rules/Resources/ResourcesSettings.h"
#include "Rules/Resources/VillagerProductivityModifiers.h"
#include "Rules/Votes/VotesSettings.h"

namespace Vornhal::IslandResources {

/// Knows how much a clan's villagers produce at this moment.
class HostVillagerProductivityController {
public:
    HostVillagerProductivityController(const Clans::ClansStorage& clans,
                                       const VillagerProductivityModifiers& modifiers,
                                       const Votes::VotesSettings& votesSettings,
                                       const ResourcesSettings& resourcesSettings)
        : _clans(clans),
          _modifiers(modifiers),
          _votesSettings(votesSettings),
          _resourcesSettings(resourcesSettings) {}

    /// Per island year. Throws for a clan that is not in the game.
    float GetClanProductivity(ClanType clanType) const;

private:
    float ProductivityOf(const Villagers::VillagerEntity& villager) const;

    const Clans::ClansStorage& _clans;
    const VillagerProductivityModifiers& _modifiers;
    const Votes::VotesSettings& _votesSettings;
    const ResourcesSettings& _resourcesSettings;
};

} // namespace Vornhal::IslandResources
