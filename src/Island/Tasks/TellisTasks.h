#pragma once

#include "Island/Tasks/DeliverAnimation.h"
#include "Island/Tasks/VillagersPositionProvider.h"

namespace Vornhal::Villagers::TaskAnimations {

/// Hammers at an anvil of its own.
class SmithWeapons final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;

private:
    VillagersPositionProvider _positionProvider{WayPoints(), WayPoint::SmithWeapons};
};

/// Carries swords and shields to the other villages.
class DeliverWeapon final : public DeliverAnimation {
public:
    explicit DeliverWeapon(const WayPointRepository& wayPoints)
        : DeliverAnimation(wayPoints, WayPoint::TellisCapital,
                           {VillagerCarryProp::TelliSword, VillagerCarryProp::TelliShield}) {}
};

/// Picks somebody of another clan, and does not leave their side.
class FollowAndTellAStory final : public CharacterAnimation {
public:
    FollowAndTellAStory(const WayPointRepository& wayPoints, const VillagersViewStorage& villagers)
        : CharacterAnimation(wayPoints), _villagers(villagers) {}
    Routine PlayAnimation(VillagerView& villager) override;

private:
    /// Null if it finds only Tellis.
    Ref<VillagerView> TryPickTarget() const;

    const VillagersViewStorage& _villagers;
};

/// Marks out a patch of another village as its own.
class CutHedgeRaiseFlag final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView& villager) override;
};

} // namespace Vornhal::Villagers::TaskAnimations
