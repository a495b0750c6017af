/*
 * Sends villagers to a random distance from a capital to build there, over and over. The
 * contraption is held by a local and goes with its round, while the shack is handed to the prop
 * animator and outlasts the round.
 */
#include "Island/Tasks/NovatarsTasks.h"

#include "Engine/Core/Random.h"

namespace Vornhal::Villagers::TaskAnimations {
namespace {

constexpr Seconds STAGE{2, 5};
constexpr float EXPLOSION_CHANCE = 0.3f;
constexpr float SHACK_SECONDS = 60;

} // namespace

Routine BuildContraption::PlayAnimation(VillagerView& villager) {
    while (true) {
        co_await GoToRandomPointAwayFromWayPoint(villager, WayPoint::NovatarsCapital,
                                                 Random::Range(0.f, 8.f));
        co_await Perform(villager, VillagerAnimationType::Build, Sound::Task, STAGE);
        const Doing running(villager, VillagerProp::Contraption);
        co_await Wait(STAGE);

        // Declared outside the if, so that the explosion lasts through the final wait as well. It
        // is empty in rounds without one, and emplace builds it in place because Doing cannot be
        // copied.
        std::optional<Doing<VillagerProp>> exploding;
        if (Random::Value() < EXPLOSION_CHANCE) {
            exploding.emplace(villager, VillagerProp::Explosion);
            co_await Wait(STAGE);
        }
        co_await Wait(STAGE);
    }
}

Routine CreateStartup::PlayAnimation(VillagerView& villager) {
    while (true) {
        const WayPoint village = GetRandomCapitalExcept(WayPoint::NovatarsCapital);
        co_await GoToRandomPointAwayFromWayPoint(villager, village, Random::Range(0.f, 8.f));
        co_await Perform(villager, VillagerAnimationType::Build, STAGE);
        // Spawned only once the building is done, so a villager stopped earlier leaves no shack.
        villager.PropAnimator().SpawnPermanentProp(PermanentProp::Shack, SHACK_SECONDS);
        co_await Wait({8, 30});
    }
}

} // namespace Vornhal::Villagers::TaskAnimations
