/*
 * Decides when tasks are handed out and leaves the choice of task to the functions of the
 * strategy. Nothing happens until the clock reports its start or a new year.
 */
#include "Rules/Tasks/HostVillagerTasksController.h"

#include "Rules/Tasks/TaskChoosingStrategy.h"

namespace Vornhal::Tasks {

HostVillagerTasksController::HostVillagerTasksController(const Network::IslandTimeCounter& clock,
                                                         const Clans::ClansStorage& clans,
                                                         const VillagerTasksSettings& settings)
    : _clans(clans), _settings(settings) {
    _subscriptions += clock.GameTimeStarted.Subscribe([this] { Start(); });
    _subscriptions += clock.NewYearStarted.Subscribe([this] { DistributeAll(); });
}

void HostVillagerTasksController::Start() {
    DistributeAll();
    // Covers the clans that are in the storage when the clock starts, so they must be registered
    // by then.
    for (const Clans::ClanPtr& clan : _clans.Entities()) {
        // The handler captures the clan entity itself, not the loop's pointer variable, which is
        // gone by the time somebody joins.
        _subscriptions += clan->Villagers().Added.Subscribe(
            [this, &clan = *clan](const Villagers::VillagerPtr& newcomer, int) {
                AssignTaskToVillager(*newcomer, clan, _settings);
            });
    }
}

void HostVillagerTasksController::DistributeAll() const {
    for (const Clans::ClanPtr& clan : _clans.Entities()) DistributeTasks(*clan, _settings);
}

} // namespace Vornhal::Tasks
