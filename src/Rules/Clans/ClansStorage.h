#pragma once

#include "Foundation/Storage/ModelsStorage.h"
#include "Rules/Clans/ClanEntity.h"

namespace Vornhal::Clans {

/// The five clans of the game, in the order in which they were built.
class ClansStorage final : public ModelsStorage<ClanEntity> {
public:
    /// Null for `None`, and while no game is running.
    ClanPtr GetClan(ClanType clan) const {
        const auto found = std::ranges::find(Entities(), clan, &ClanEntity::GetClanType);
        return found == Entities().end() ? nullptr : *found;
    }
};

} // namespace Vornhal::Clans
