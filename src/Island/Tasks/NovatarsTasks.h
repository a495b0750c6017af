#pragma once

#include "Island/Tasks/DeliverAnimation.h"

namespace Vornhal::Villagers::TaskAnimations {

/// Builds one machine after another, some of which blow up.
class BuildContraption final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

/// Carries inventions to the other villages.
class DeliverContraption final : public DeliverAnimation {
public:
    explicit DeliverContraption(const WayPointRepository& wayPoints)
        : DeliverAnimation(wayPoints, WayPoint::NovatarsCapital,
                           {VillagerCarryProp::WeirdContraption}) {}
};

/// Founds a company in a shack, in somebody else's village.
class CreateStartup final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

} // namespace Vornhal::Villagers::TaskAnimations
