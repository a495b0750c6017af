#pragma once

#include "Common/Clans/ClanSettings.h"

namespace Vornhal {

/// How a game ended.
struct GameScore {
    bool IsWin = false;
    /// The leading clan of a game that was won; otherwise the clan whose resource ran out.
    ClanType Clan = ClanType::Admins;
    PerClan<float> Resources{};

    bool operator==(const GameScore&) const = default;
};

} // namespace Vornhal
