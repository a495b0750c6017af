/*
 * Runs an endless delivery round: walk to the pickup capital, load, walk to a random other
 * capital, start over.
 */
#include "Island/Tasks/DeliverAnimation.h"

#include "Foundation/Utilities/ListUtils.h"

namespace Vornhal::Villagers::TaskAnimations {

Routine DeliverAnimation::PlayAnimation(VillagerView& villager) {
    while (true) {
        co_await Wait({0.5f, 2});
        co_await GoToWayPoint(villager, _pickupCapital, Turn::No, 1);
        // Both locals end with the loop body, so the load disappears on arrival and the walk back
        // is empty-handed.
        const Doing carrying(villager, VillagerAnimationType::CarryCrate);
        co_await Wait({0.5f, 2});
        const Doing holding(villager, ListUtils::PickRandom(_goods));
        co_await GoToWayPoint(villager, GetRandomCapitalExcept(_pickupCapital), Turn::No, 1);
    }
}

} // namespace Vornhal::Villagers::TaskAnimations
