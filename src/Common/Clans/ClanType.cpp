/*
 * Turns clans into numbers, bit masks, names and way points, and masks back into clans. ToInt and
 * the two switches throw on a value they do not accept, while the mask functions let it pass.
 */
#include "Common/Clans/ClanType.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Vornhal {
namespace {

// Marked noreturn so that the switches below can end in it without returning a value.
[[noreturn]] void ThrowOutOfRange(std::string_view argument, ClanType clan) {
    throw std::out_of_range(
        fmt::format("{} is out of range: {}", argument, static_cast<int>(clan)));
}

} // namespace

int ToInt(ClanType clan) {
    // None is accepted and gives 5, which is no valid index into a PerClan array.
    if (!IsPlayable(clan) && clan != ClanType::None) ThrowOutOfRange("clan", clan);
    return static_cast<int>(clan);
}

int ToMask(std::span<const ClanType> clans) {
    unsigned mask = 0;
    // The & 31 keeps the shift defined for any number: -1 lands on bit 31, which ClansFromMask
    // does not read. Admins and Tellis give 1 | 4 = 5; order and duplicates are lost.
    for (const ClanType clan : clans) mask |= 1u << (static_cast<unsigned>(clan) & 31);
    return static_cast<int>(mask);
}

std::vector<ClanType> ClansFromMask(int mask) {
    std::vector<ClanType> clans;
    for (int index = 0; index <= ToInt(ClanType::None); ++index) {
        if (mask & (1 << index)) clans.push_back(ClanFromInt(index));
    }
    return clans;
}

std::string_view ToResourceName(ClanType clan) {
    switch (clan) {
    case ClanType::Admins: return "Solidarity";
    case ClanType::Globos: return "Trade";
    case ClanType::Tellis: return "Security";
    case ClanType::Vertis: return "Ecology";
    case ClanType::Novatars: return "Innovation";
    default: ThrowOutOfRange("clanType", clan);
    }
}

WayPoint ClanToCapitalWayPoint(ClanType clan) {
    switch (clan) {
    case ClanType::Admins: return WayPoint::AdminsCapital;
    case ClanType::Globos: return WayPoint::GlobosCapital;
    case ClanType::Tellis: return WayPoint::TellisCapital;
    case ClanType::Vertis: return WayPoint::VertisCapital;
    case ClanType::Novatars: return WayPoint::NovatarsCapital;
    default: ThrowOutOfRange("clan", clan);
    }
}

} // namespace Vornhal
