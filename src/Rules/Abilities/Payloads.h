#pragma once

#include <vector>

#include "Common/Clans/ClanType.h"

namespace Vornhal::Abilities {

/// What an ability is used on, as it travels. The villager's id comes first.
using Payload = std::vector<int>;

inline Payload MotivatePayload(int villagerId) {
    return {villagerId};
}

inline Payload RelocatePayload(int villagerId, ClanType toClan) {
    return {villagerId, static_cast<int>(toClan)};
}

} // namespace Vornhal::Abilities
