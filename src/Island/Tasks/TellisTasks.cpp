/*
 * Drives smiths, storytellers and hedge cutters. Smithing and hedge cutting loop until stopped,
 * whereas the storyteller's routine ends by itself once there is no active listener.
 */
#include "Island/Tasks/TellisTasks.h"

#include "Foundation/Utilities/ListUtils.h"

namespace Vornhal::Villagers::TaskAnimations {
namespace {

constexpr float FOLLOW_DISTANCE = 2;
constexpr int TRIES_FOR_A_LISTENER = 10;

} // namespace

Routine SmithWeapons::PlayAnimation(VillagerView& villager) {
    while (true) {
        // Goes back at the end of the loop body, before the next claim, so a smith may draw the
        // same anvil again.
        const VillagersPositionProvider::Claim anvil(_positionProvider);
        co_await GoToSpot(villager, anvil.Spot(), Turn::OnArrival);
        co_await Perform(villager, VillagerAnimationType::SmithWeapons, Sound::Task, {10, 30});
    }
}

Routine FollowAndTellAStory::PlayAnimation(VillagerView& villager) {
    const Ref<VillagerView> listener = TryPickTarget();
    while (listener && listener->Owner().IsActive()) {
        const Vector3 target = listener->Owner().Position();
        const Vector3 way = target - villager.Owner().Position();
        if (glm::length(way) > FOLLOW_DISTANCE) {
            // Aims short of the listener, on the line between the two: 5 apart, it heads for a
            // point 3 ahead, 2 from the listener. The length check also keeps a zero vector out of
            // Normalized.
            co_await GoToPoint(villager, target - Math::Normalized(way) * FOLLOW_DISTANCE, 0.3f);
        } else {
            // Without a wait in this branch the loop would spin and never hand back control.
            co_await WaitForSeconds(0.1f);
        }
    }
}

Ref<VillagerView> FollowAndTellAStory::TryPickTarget() const {
    // Draws blindly, repeats included, so null can also be bad luck: if half are Tellis, about
    // once in 1,024 calls.
    for (int i = 0; i < TRIES_FOR_A_LISTENER && !_villagers.Entities().empty(); ++i) {
        Ref<VillagerView> view = ListUtils::PickRandom(_villagers.Entities());
        if (view->Clan() != ClanType::Tellis) return view;
    }
    return nullptr;
}

Routine CutHedgeRaiseFlag::PlayAnimation(VillagerView& villager) {
    while (true) {
        const WayPoint village = GetRandomCapitalExcept(WayPoint::TellisCapital);
        co_await GoToRandomPointAwayFromWayPoint(villager, village, Random::Range(5.f, 15.f));
        co_await Perform(villager, VillagerAnimationType::BuildHedge, {2, 6});
        co_await Perform(villager, VillagerAnimationType::RaiseFlag, {5, 20});
    }
}

} // namespace Vornhal::Villagers::TaskAnimations
