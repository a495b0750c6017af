/*
 * Walks villagers to their work and shows them at it until the routine is stopped. Unloading and
 * fishing repeat; the beach bar is set up once and then held.
 */
#include "Island/Tasks/GlobosTasks.h"

namespace Vornhal::Villagers::TaskAnimations {

Routine UnloadShip::PlayAnimation(VillagerView& villager) {
    while (true) {
        co_await Wait({0.5f, 2});
        co_await GoToWayPoint(villager, WayPoint::GlobosBridge);
        // Box and pose last to the end of the loop body, so the next walk to the bridge is
        // unladen.
        const Doing holding(villager, VillagerCarryProp::GloboBox);
        const Doing carrying(villager, VillagerAnimationType::CarryCrate);
        co_await Wait({0, 0.2f});
        co_await GoToWayPoint(villager, WayPoint::GlobosCapital, Turn::No, 1);
    }
}

Routine RunBeachBar::PlayAnimation(VillagerView& villager) {
    co_await Wait({0.5f, 2});
    co_await GoToWayPoint(villager, WayPoint::BeachBar);
    co_await Perform(villager, VillagerAnimationType::Build, {0.5f, 2});
    const Doing serving(villager, VillagerProp::BeachBar);
    const Doing chatting(villager, VillagerAnimationType::TellAStory);
    // Keeps the two locals above in scope. Without this wait the routine would end and switch bar
    // and chatter off at once.
    co_await WaitUntilStopped();
}

Routine GoFishing::PlayAnimation(VillagerView& villager) {
    while (true) {
        // Without the turn, the line would often end on dry land.
        co_await GoToWayPoint(villager, WayPoint::Fishing, Turn::OnArrival);
        co_await Perform(villager, VillagerAnimationType::Fish, {5, 30});
    }
}

} // namespace Vornhal::Villagers::TaskAnimations
