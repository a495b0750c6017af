#pragma once

namespace Vornhal {

/// What a player can do to a villager.
enum class AbilityId { Motivate, Relocate };

} // namespace Vornhal
