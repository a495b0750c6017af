#pragma once

#include "Island/Tasks/CharacterAnimation.h"

namespace Vornhal::Villagers::TaskAnimations {

/// Picks something up at home, carries it to another village, and comes back for more.
class DeliverAnimation : public CharacterAnimation {
public:
    Routine PlayAnimation(VillagerView& villager) override;

protected:
    /// One of the goods is drawn for each trip.
    DeliverAnimation(const WayPointRepository& wayPoints, WayPoint pickupCapital,
                     std::vector<VillagerCarryProp> goods)
        : CharacterAnimation(wayPoints), _pickupCapital(pickupCapital), _goods(std::move(goods)) {}

private:
    WayPoint _pickupCapital;
    std::vector<VillagerCarryProp> _goods;
};

} // namespace Vornhal::Villagers::TaskAnimations
