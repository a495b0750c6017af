#pragma once

#include "Island/Tasks/CharacterAnimation.h"
#include "Island/Tasks/VillagersPositionProvider.h"

namespace Vornhal::Villagers::TaskAnimations {

/// Works through the papers at a desk of its own.
class SignDocuments final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;

private:
    VillagersPositionProvider _positionProvider{WayPoints(), WayPoint::SignDocuments};
};

/// Goes from building to building, and finds each in order.
class ApproveStructure final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

/// Carries a box somewhere near the town hall, and holds forth from it.
class PreachFromTheBox final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

} // namespace Vornhal::Villagers::TaskAnimations
