#pragma once

#include "Network/GameTime/IslandTimeCounter.h"
#include "Rules/Clans/ClansStorage.h"
#include "Rules/Tasks/VillagerTasksSettings.h"

namespace Vornhal::Tasks {

/// Hands out tasks when the game starts, at every new year, and to whoever joins a clan.
class HostVillagerTasksController {
public:
    HostVillagerTasksController(const Network::IslandTimeCounter& clock,
                                const Clans::ClansStorage& clans,
                                const VillagerTasksSettings& settings);

private:
    void Start();
    void DistributeAll() const;

    const Clans::ClansStorage& _clans;
    const VillagerTasksSettings& _settings;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Tasks
