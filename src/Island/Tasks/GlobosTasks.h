#pragma once

#include "Island/Tasks/DeliverAnimation.h"

namespace Vornhal::Villagers::TaskAnimations {

/// Carries crates from the pier to the quay.
class UnloadShip final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

/// Carries crates to the other villages.
class DeliverCrates final : public DeliverAnimation {
public:
    explicit DeliverCrates(const WayPointRepository& wayPoints)
        : DeliverAnimation(wayPoints, WayPoint::GlobosCapital, {VillagerCarryProp::GloboBox}) {}
};

/// Puts up a bar on the beach, and stays to chat behind it.
class RunBeachBar final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

/// Tries one fishing spot after another.
class GoFishing final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

} // namespace Vornhal::Villagers::TaskAnimations
