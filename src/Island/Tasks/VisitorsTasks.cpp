/*
 * Keeps the visitors moving: each routine walks to a place, rests or takes pictures there, and
 * repeats until stopped. The robot has a second routine beside its patrol, for the beeps.
 */
#include "Island/Tasks/VisitorsTasks.h"

#include "Engine/Core/Random.h"

namespace Vornhal::Villagers::TaskAnimations {
namespace {

constexpr Seconds REST{5, 10};

/// Beeps beside whatever else the robot does, for as long as it lives.
class Beeper final : public Referable {
public:
    // The routine keeps a reference to the robot, so the view must outlive the beeper.
    explicit Beeper(VillagerView& robot) { StartRoutine(Beep(robot)); }

private:
    Routine Beep(VillagerView& robot) {
        while (true) {
            // Waits before the first beep, so a patrol stopped within five seconds stays silent.
            co_await WaitForSeconds(Random::Range(REST.Least, REST.Most));
            robot.AudioRelay().WantsPlayNonVillagerSoundShort.Raise();
        }
    }
};

} // namespace

Routine RefugeesRoam::PlayAnimation(VillagerView& villager) {
    while (true) {
        co_await GoToWayPoint(villager, WayPoint::RefugeesWayPoints);
        co_await Wait(REST);
    }
}

Routine RobotsPatrol::PlayAnimation(VillagerView& villager) {
    // Owned by this routine's frame, so the beeping ends when the patrol is stopped.
    const auto beeper = std::make_unique<Beeper>(villager);
    while (true) {
        co_await GoToWayPoint(villager, GetRandomCapital(), Turn::No, 1);
        co_await Wait(REST);
    }
}

Routine TouristsTakePictures::PlayAnimation(VillagerView& villager) {
    while (true) {
        co_await GoToWayPoint(villager, WayPoint::TouristsAttractions, Turn::OnArrival, 1);
        co_await Perform(villager, VillagerAnimationType::TakePictures, Sound::Body, {3, 5});
    }
}

} // namespace Vornhal::Villagers::TaskAnimations
