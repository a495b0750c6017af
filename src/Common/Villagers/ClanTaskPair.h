/*
 * Joins a clan and a task into one key, for ordered containers through the comparison and for
 * unordered ones through the hash.
 */
#pragma once

#include <compare>
#include <functional>

#include "Common/Clans/ClanType.h"
#include "Common/Villagers/VillagerEnums.h"

namespace Vornhal {

/// The key of task animations and task sounds.
struct ClanTaskPair {
    ClanType Clan = ClanType::Admins;
    VillagerTask Task = VillagerTask::Main;

    // Orders by Clan, then by Task, and also brings the equality that hashed lookups need.
    auto operator<=>(const ClanTaskPair&) const = default;
};

} // namespace Vornhal

template <>
struct std::hash<Vornhal::ClanTaskPair> {
    size_t operator()(const Vornhal::ClanTaskPair& pair) const {
        // Clan 1 with task 2 gives 397 ^ 2 = 399.
        return (static_cast<unsigned>(pair.Clan) * 397) ^ static_cast<unsigned>(pair.Task);
    }
};
