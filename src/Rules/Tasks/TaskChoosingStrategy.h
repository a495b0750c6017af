#pragma once

#include "Rules/Clans/ClanEntity.h"
#include "Rules/Tasks/VillagerTasksSettings.h"

namespace Vornhal::Tasks {

/// Hands out a year's tasks. A small clan sends travellers up to a limit; a crowded one keeps a
/// fixed number at home and leaves the rest to chance. Busy villagers keep their task.
void DistributeTasks(const Clans::ClanEntity& clan, const VillagerTasksSettings& settings);

/// Finds a task for a villager who has just joined the clan.
void AssignTaskToVillager(Villagers::VillagerEntity& villager, const Clans::ClanEntity& clan,
                          const VillagerTasksSettings& settings);

} // namespace Vornhal::Tasks
