#pragma once

#include <deque>

#include "Rules/Events/IslandEventCollection.h"
#include "Rules/Votes/VotesSettings.h"

namespace Vornhal::IslandEvents {

/// However the rolls fall, a game has this many events, as far as its years and the table allow.
inline constexpr int MIN_EVENTS_PER_ROUND = 8;

/// Draws the years of one game's events, in no order. None is a vote year or the last one.
std::vector<int> PlanEventYears(const IslandEventCollection& events, int gameDuration,
                                const Votes::VotesSettings& votes);

/// Draws that many different event numbers, or all that there are.
std::deque<int> ChooseEvents(const IslandEventCollection& events, int count);

} // namespace Vornhal::IslandEvents
