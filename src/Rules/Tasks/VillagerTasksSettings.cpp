/*
 * Draws a task from a list of chances, and maps the settings' fields to their names in the data.
 */
#include "Rules/Tasks/VillagerTasksSettings.h"

#include "Engine/Core/Random.h"
#include "Engine/Data/Type.h"

namespace Vornhal::Tasks {

VillagerTask RollTask(const VillagerTaskProbabilities& probabilities) {
    const float draw = Random::Value();
    float sum = 0;
    // Each task owns a stretch as long as its chance. With `Roam` at 0.2 and `Rare` at 0.1, a draw
    // of 0.15 gives `Roam`, 0.25 gives `Rare`, and 0.7 falls through to `Main`.
    for (const auto& [task, probability] : probabilities) {
        sum += probability;
        if (draw <= sum) return task;
    }
    return VillagerTask::Main;
}

void TaskProbabilityData::Describe(Type<TaskProbabilityData>& type) {
    type.Required("task", &TaskProbabilityData::Task)
        .Required("probability", &TaskProbabilityData::Probability);
}

void VillagerTasksSettings::Describe(Type<VillagerTasksSettings>& type) {
    using Self = VillagerTasksSettings;
    // These strings must match the keys in the settings asset, so renaming one means changing the
    // asset too.
    type.Required("defaultTaskProbabilities", &Self::DefaultTaskProbabilities)
        .Required("roamingVillagersCurve", &Self::RoamingVillagersCurve)
        .Required("overpopulatedTaskProbabilities", &Self::OverpopulatedTaskProbabilities)
        .Required("overpopulationThreshold", &Self::OverpopulationThreshold)
        .Required("maxStayAtHomeNumber", &Self::MaxStayAtHomeNumber);
}

} // namespace Vornhal::Tasks
