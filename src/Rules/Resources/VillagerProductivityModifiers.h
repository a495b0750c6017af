#pragma once

#include "Common/Villagers/VillagerEnums.h"
#include "Engine/Data/Type.h"

namespace Vornhal::IslandResources {

/// By what factor each mood changes a villager's productivity.
struct VillagerProductivityModifiers {
    std::map<VillagerMood, float> Modifiers;

    /// 0 for a mood that is not listed.
    float GetProductivityModifier(VillagerMood mood) const {
        const auto found = Modifiers.find(mood);
        return found == Modifiers.end() ? 0 : found->second;
    }

    static void Describe(Type<VillagerProductivityModifiers>& type) {
        type.Required("modifiers", &VillagerProductivityModifiers::Modifiers);
    }
};

} // namespace Vornhal::IslandResources
