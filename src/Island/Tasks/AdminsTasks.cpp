/*
 * Endless routines for three tasks, each a loop of walking somewhere and then performing there for
 * a random time. None ends by itself, so whoever runs them has to stop them.
 */
#include "Island/Tasks/AdminsTasks.h"

#include "Engine/Core/Random.h"

namespace Vornhal::Villagers::TaskAnimations {

Routine SignDocuments::PlayAnimation(VillagerView& villager) {
    while (true) {
        // The claim lasts for one round, pause included, and the next round makes a new one.
        const VillagersPositionProvider::Claim desk(_positionProvider);
        co_await GoToSpot(villager, desk.Spot(), Turn::OnArrival);
        co_await Perform(villager, VillagerAnimationType::Build, Sound::Task, {0.5f, 2});
        co_await Perform(villager, VillagerAnimationType::SignDocuments, {5, 20});
        co_await Wait({0.5f, 2});
    }
}

Routine ApproveStructure::PlayAnimation(VillagerView& villager) {
    while (true) {
        co_await GoToWayPoint(villager, WayPoint::AdminsApprove, Turn::OnArrival);
        co_await Perform(villager, VillagerAnimationType::ApproveStructure, {2, 6});
    }
}

Routine PreachFromTheBox::PlayAnimation(VillagerView& villager) {
    while (true) {
        {
            // The inner block ends the carrying on arrival, so the crate flag is not still on
            // while the villager preaches.
            const Doing carrying(villager, VillagerAnimationType::CarryCrate);
            co_await GoToRandomPointAwayFromWayPoint(villager, WayPoint::AdminsCapital,
                                                     Random::Range(5.f, 15.f));
        }
        co_await Perform(villager, VillagerAnimationType::PreachFromTheBox, {10, 30});
    }
}

} // namespace Vornhal::Villagers::TaskAnimations
