/*
 * Chooses tasks by the size of the clan. Below the threshold, chance decides until the travel
 * limit is used up; from the threshold on, the first free villagers stay at home and chance
 * decides for the others. Newcomers follow the crowd's rule in a clan of any size.
 */
#include "Rules/Tasks/TaskChoosingStrategy.h"

namespace Vornhal::Tasks {
namespace {

void DistributeInSmallClan(const Clans::ClanEntity& clan, const VillagerTasksSettings& settings) {
    const auto size = static_cast<float>(clan.Villagers().Count());
    // Rounded down, so a curve value of 2.8 lets two villagers travel.
    int mayTravel = static_cast<int>(std::floor(settings.RoamingVillagersCurve.Evaluate(size)));
    for (const auto& villager : clan.Villagers()) {
        if (villager->IsBusy()) continue;
        const VillagerTask task =
            mayTravel > 0 ? RollTask(settings.DefaultTaskProbabilities) : VillagerTask::Main;
        // Only these two tasks use up a place. Once none is left, the remaining villagers get
        // `Main` without a roll.
        if (task == VillagerTask::Roam || task == VillagerTask::Rare) --mayTravel;
        villager->SetTask(task);
    }
}

// With a maximum of 10, the counts 0 to 9 give `Main`, and the eleventh villager is the first to
// roll.
VillagerTask TaskInCrowd(int othersAtHome, const VillagerTasksSettings& settings) {
    return othersAtHome < settings.MaxStayAtHomeNumber
               ? VillagerTask::Main
               : RollTask(settings.OverpopulatedTaskProbabilities);
}

void DistributeInCrowdedClan(const Clans::ClanEntity& clan, const VillagerTasksSettings& settings) {
    int served = 0;
    for (const auto& villager : clan.Villagers()) {
        // Counts only the villagers served here, so busy ones take no place at home.
        if (!villager->IsBusy()) villager->SetTask(TaskInCrowd(served++, settings));
    }
}

} // namespace

void DistributeTasks(const Clans::ClanEntity& clan, const VillagerTasksSettings& settings) {
    if (clan.Villagers().Count() < settings.OverpopulationThreshold) {
        DistributeInSmallClan(clan, settings);
    } else {
        DistributeInCrowdedClan(clan, settings);
    }
}

void AssignTaskToVillager(Villagers::VillagerEntity& villager, const Clans::ClanEntity& clan,
                          const VillagerTasksSettings& settings) {
    // The newcomer may already be in the list, so it is left out by its id: as the tenth member it
    // has nine others.
    const auto others = std::ranges::count_if(
        clan.Villagers(), [&](const auto& member) { return member->Id() != villager.Id(); });
    villager.SetTask(TaskInCrowd(static_cast<int>(others), settings));
}

} // namespace Vornhal::Tasks
