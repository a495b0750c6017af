#pragma once

#include "Island/Tasks/CharacterAnimation.h"

namespace Vornhal::Villagers::TaskAnimations {

/// Wanders from one resting place to the next.
class RefugeesRoam final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

/// Goes from village to village, and beeps now and then.
class RobotsPatrol final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

/// Walks from sight to sight, and photographs each.
class TouristsTakePictures final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

} // namespace Vornhal::Villagers::TaskAnimations
