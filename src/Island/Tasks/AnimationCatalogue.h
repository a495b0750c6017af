#pragma once

#include "Island/Places/WayPointRepository.h"
#include "Island/Villagers/VillagerView.h"

namespace Vornhal::Villagers::TaskAnimations {

/// One of every animation, each filed under the task, the state or the body that calls for it.
VillagerAnimationRepository::Catalogue MakeCatalogue(const WayPointRepository& wayPoints,
                                                     const VillagersViewStorage& villagers);

} // namespace Vornhal::Villagers::TaskAnimations
