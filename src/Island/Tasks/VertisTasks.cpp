/*
 * Loops four mountain jobs, each a walk followed by a performance, until the routine is stopped.
 * Only the mowing claims its spot through a position provider; the others just name a way point.
 */
#include "Island/Tasks/VertisTasks.h"

namespace Vornhal::Villagers::TaskAnimations {
namespace {

constexpr float TRAIL_SIGN_SECONDS = 10;

} // namespace

Routine CutGrassInTheMountains::PlayAnimation(VillagerView& villager) {
    while (true) {
        // Held during the walk and the mowing, then given back before the next claim. With no
        // patch free, the villager shares one.
        const VillagersPositionProvider::Claim patch(_positionProvider);
        co_await GoToSpot(villager, patch.Spot(), Turn::OnArrival);
        co_await Perform(villager, VillagerAnimationType::CutGrass, Sound::Task, {7, 20});
    }
}

Routine BuildHikingTrail::PlayAnimation(VillagerView& villager) {
    while (true) {
        co_await GoToWayPoint(villager, WayPoint::HikingTrail);
        co_await Perform(villager, VillagerAnimationType::Build, {1, 3});
        // Comes after the building, so a villager stopped midway leaves no sign. No local holds
        // the sign, so it does not go when the loop starts over.
        villager.PropAnimator().SpawnPermanentProp(PermanentProp::HikingTrailSign,
                                                   TRAIL_SIGN_SECONDS);
    }
}

Routine PolishMountains::PlayAnimation(VillagerView& villager) {
    while (true) {
        co_await GoToWayPoint(villager, WayPoint::MountainTops, Turn::OnArrival);
        co_await Perform(villager, VillagerAnimationType::Polish, {7, 20});
    }
}

Routine HugATree::PlayAnimation(VillagerView& villager) {
    while (true) {
        co_await GoToWayPoint(villager, WayPoint::Tree, Turn::OnArrival);
        co_await Perform(villager, VillagerAnimationType::HugATree, {3, 20});
    }
}

} // namespace Vornhal::Villagers::TaskAnimations
