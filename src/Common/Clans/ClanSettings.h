#pragma once

#include <array>

#include "Common/Clans/ClanType.h"

namespace Vornhal {

/// The fixed facts about the five clans.
struct ClanSettings {
    static constexpr int INITIAL_VILLAGERS_COUNT = 5;

    /// The order in which the clans are built and computer players take their seats.
    static constexpr std::array PlayableClans{
        ClanType::Admins, ClanType::Globos, ClanType::Novatars, ClanType::Tellis, ClanType::Vertis};

    /// The same clans by index, the order of every array and sheet that has an entry a clan.
    static constexpr std::array ClansByIndex{ClanType::Admins, ClanType::Globos, ClanType::Tellis,
                                             ClanType::Vertis, ClanType::Novatars};

    static constexpr int Count = PlayableClans.size();
};

/// One value for each playable clan, indexed by `ToInt(clan)`.
template <class T>
using PerClan = std::array<T, ClanSettings::Count>;

} // namespace Vornhal
