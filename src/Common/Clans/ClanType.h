#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Common/Island/WayPoint.h"

namespace Vornhal {

/// The value is the clan's index in arrays, its bit in masks and its form on the wire.
enum class ClanType { Admins, Globos, Tellis, Vertis, Novatars, None };

/// False for `None` and for any number that a peer may have put in place of a clan.
constexpr bool IsPlayable(ClanType clan) {
    return clan >= ClanType::Admins && clan < ClanType::None;
}

/// Throws for a value outside the enumeration.
int ToInt(ClanType clan);

/// `None` for an index that names no clan.
constexpr ClanType ClanFromInt(int index) {
    const auto clan = static_cast<ClanType>(index);
    return IsPlayable(clan) ? clan : ClanType::None;
}

int ToMask(std::span<const ClanType> clans);

/// The clans whose bit is set, in the enumeration's order; `None` has a bit too.
std::vector<ClanType> ClansFromMask(int mask);

/// The name under which the design data knows the clan's resource. Throws for `None`.
std::string_view ToResourceName(ClanType clan);

/// Throws for `None`.
WayPoint ClanToCapitalWayPoint(ClanType clan);

} // namespace Vornhal
