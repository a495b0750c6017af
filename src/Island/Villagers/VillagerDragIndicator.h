#pragma once

#include "Island/Characters/CharacterBodyDisplay.h"

namespace Vornhal::Villagers {

/// The one figure that dangles from the finger during a drag, dressed as the dragged villager.
class VillagerDragIndicator final : public Component {
public:
    void SetClan(ClanType clan, bool isMale) {
        Owner().RequireComponent<Characters::CharacterBodyDisplay>().SetBody(clan, isMale);
    }
};

} // namespace Vornhal::Villagers
