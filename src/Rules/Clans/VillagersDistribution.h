#pragma once

#include <map>

#include "Rules/Clans/ClanEntity.h"

namespace Vornhal::Clans {

/// How many villagers each clan gained, or lost if negative.
using PopulationDeltas = std::map<ClanType, int>;

/// Moves villagers from the larger clans to the smaller ones, each giver's last villager first.
/// The clans usually end within one of each other, but not always: 2, 1, 4, 3, 4 becomes
/// 3, 4, 3, 2, 2. The moves count in no statistics and leave the villagers as they are.
PopulationDeltas DistributeEvenly(std::vector<ClanPtr> clans);

} // namespace Vornhal::Clans
