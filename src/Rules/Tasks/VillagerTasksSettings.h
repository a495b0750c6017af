#pragma once

#include "Common/Villagers/VillagerEnums.h"
#include "Engine/Animation/AnimationCurve.h"

namespace Vornhal {
template <class T>
class Type;
}

namespace Vornhal::Tasks {

struct TaskProbabilityData {
    VillagerTask Task = VillagerTask::Main;
    float Probability = 0;

    static void Describe(Type<TaskProbabilityData>& type);
};

/// Chances that sum to 1 or less. What is left over goes to `Main`.
using VillagerTaskProbabilities = std::vector<TaskProbabilityData>;

VillagerTask RollTask(const VillagerTaskProbabilities& probabilities);

/// How many of a clan's villagers leave home, and for what.
struct VillagerTasksSettings {
    VillagerTaskProbabilities DefaultTaskProbabilities;
    /// The most travellers that a clan of each size sends out.
    AnimationCurve RoamingVillagersCurve;
    /// For the villagers beyond `MaxStayAtHomeNumber`.
    VillagerTaskProbabilities OverpopulatedTaskProbabilities;
    int OverpopulationThreshold = 0;
    int MaxStayAtHomeNumber = 0;

    static void Describe(Type<VillagerTasksSettings>& type);
};

} // namespace Vornhal::Tasks
