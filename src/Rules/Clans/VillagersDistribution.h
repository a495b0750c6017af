#pragma once

#include <map>

#include "Rules/Clans/ClanEntity.h"

namespace Vornhal::Clans {

/// How many villagers each clan gained, or lost if negative.
using PopulationDeltas = std::map<ClanType, int>;

/// Moves villagers until no two clans are more than one apart. Where the total does not divide,
/// the clans that were smallest end up with one more.
PopulationDeltas DistributeEvenly(std::vector<ClanPtr> clans);

} // namespace Vornhal::Clans
