#pragma once

#include "Foundation/DesignData/DataImporterModelRepository.h"

namespace Vornhal::IslandResources {

/// The design data's numbers for the clans' resources.
struct ResourcesSettings {
    static constexpr auto IMPORT_NAME = "Resource Settings";

    static ResourcesSettings Import(const DataImporterModelRepository& store) {
        return {store.GetFloat({IMPORT_NAME, "Villager Per Year Gain"}),
                store.GetFloat({IMPORT_NAME, "Yearly Loss"}),
                store.GetFloat({IMPORT_NAME, "Max Ressources"})};
    }

    /// What one villager adds in a year, before its mood counts.
    float VillagerNormalProductivity = 0;
    float ResourceLossPerYear = 0;
    /// The ceiling that computer players reckon with.
    float MaxResource = 0;
};

} // namespace Vornhal::IslandResources
