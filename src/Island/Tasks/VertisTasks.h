#pragma once

#include "Island/Tasks/CharacterAnimation.h"
#include "Island/Tasks/VillagersPositionProvider.h"

namespace Vornhal::Villagers::TaskAnimations {

/// Mows a patch of the meadow.
class CutGrassInTheMountains final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;

private:
    VillagersPositionProvider _positionProvider{WayPoints(), WayPoint::MountainGrass};
};

/// Puts up signposts along the trail.
class BuildHikingTrail final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

/// Keeps the peaks shiny.
class PolishMountains final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

/// Gives each tree its turn.
class HugATree final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

} // namespace Vornhal::Villagers::TaskAnimations
