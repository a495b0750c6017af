/*
 * Joins clan names in the given order, keeping duplicates; an empty span gives an empty string,
 * and one clan gets no comma.
 */
#pragma once

#include <span>

#include <fmt/ranges.h>

#include "Common/Clans/ClanType.h"
#include "Engine/Core/Log.h"

namespace Vornhal::UI {

/// "Globos, Vertis".
inline std::string JoinClanNames(std::span<const ClanType> clans) {
    std::vector<std::string> names;
    for (const ClanType clan : clans) names.push_back(ToString(clan));
    return fmt::to_string(fmt::join(names, ", "));
}

} // namespace Vornhal::UI
