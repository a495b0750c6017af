#pragma once

// The vocabulary of the story units. The same graph runs on every device: a unit that changes the
// game takes the host's service as an optional one, and does nothing where that is missing.

#include "Engine/Flow/FlowMachine.h"
#include "Engine/Flow/UnitRegistry.h"
#include "Engine/Flow/ValuePorts.h"
#include "Foundation/Pause/PausableWaits.h"
#include "Island/Villagers/VillagerView.h"

namespace Vornhal::SkripUnits {

using namespace Flows;
using Characters::VillagerAnimationType;
using Villagers::VillagersViewStorage;
using Villagers::VillagerView;

/// Villagers travel between units as the ids of their entities. An unknown id is passed over.
using VillagerIds = std::vector<int>;

/// The views of those that have one on this device.
inline std::vector<Ref<VillagerView>> ViewsOf(const VillagerIds& ids,
                                              const VillagersViewStorage& storage) {
    std::vector<Ref<VillagerView>> views;
    for (const int id : ids) {
        if (VillagerView* view = storage.GetView(id)) views.emplace_back(view);
    }
    return views;
}

// Each adds the units of the file of its name.
void AddStoryControl(UnitRegistry& units);
void AddComponentOverrides(UnitRegistry& units);
void AddIslandUnits(UnitRegistry& units);
void AddVillagerActions(UnitRegistry& units);
void AddCharacterUnits(UnitRegistry& units);
void AddVisuals(UnitRegistry& units);
void AddArmyInvasion(UnitRegistry& units);
void AddDemandForEqualIncome(UnitRegistry& units);

} // namespace Vornhal::SkripUnits
