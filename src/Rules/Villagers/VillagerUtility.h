#pragma once

#include <cmath>
#include <limits>

#include "Engine/Core/Math.h"

namespace Vornhal::Villagers::VillagerUtility {

/// A villager that was sent nowhere, or told to face nothing, holds these.
inline const Vector3 UninitializedPosition{std::numeric_limits<float>::infinity()};
inline const Vector2 UninitializedOrientation{std::numeric_limits<float>::infinity()};

inline bool IsValidPosition(Vector3 position) {
    return std::isfinite(glm::length(position));
}

} // namespace Vornhal::Villagers::VillagerUtility
