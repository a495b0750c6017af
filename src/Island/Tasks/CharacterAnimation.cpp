/*
 * The building blocks that task animations await one after another: waiting, performing and
 * walking. A flag or sound is held by a Doing object inside the routine, so it lasts just as long
 * as that routine's scope. The walking steps all come down to GoToPoint, which polls the
 * navigation once a frame.
 */
#include "Island/Tasks/CharacterAnimation.h"

#include "Engine/Core/Random.h"
#include "Foundation/Utilities/ListUtils.h"

namespace Vornhal::Villagers::TaskAnimations {
namespace {

/// Degrees a frame.
constexpr float VILLAGER_ROTATE_SPEED = 1;
// Wider than the one degree step, so the turn can settle without having to match the heading
// exactly.
constexpr float ROTATE_ACCEPT_MARGIN = 2;

constexpr std::array CAPITALS{WayPoint::GlobosCapital, WayPoint::AdminsCapital,
                              WayPoint::NovatarsCapital, WayPoint::TellisCapital,
                              WayPoint::VertisCapital};

} // namespace

WaitForSeconds CharacterAnimation::Wait(Seconds span) {
    return WaitForSeconds(Random::Range(span.Least, span.Most));
}

Routine CharacterAnimation::WaitUntilStopped() {
    // An endless wait keeps the caller suspended, and with it the objects in its scope.
    co_await WaitForSeconds(std::numeric_limits<float>::infinity());
}

Routine CharacterAnimation::Perform(VillagerView& villager, VillagerAnimationType flag,
                                    Seconds span) {
    const Doing performing(villager, flag);
    co_await Wait(span);
}

Routine CharacterAnimation::Perform(VillagerView& villager, VillagerAnimationType flag, Sound sound,
                                    Seconds span) {
    // Held around the inner Perform, so the sound lasts as long as the flag does.
    const Doing sounding(villager, sound);
    co_await Perform(villager, flag, span);
}

Routine CharacterAnimation::GoToPoint(VillagerView& villager, Vector3 point, float randomRadius) {
    Characters::NavMeshNavigation& navigation = villager.Navigation();
    while (!navigation.IsOnNavMesh()) co_await NextFrame();
    // The offset is drawn once, before setting off, so the goal does not shift during the walk.
    if (randomRadius > 0) point += RandomOffsetWithin(randomRadius);
    navigation.GoToPoint(point);
    while (navigation.IsWalking()) co_await NextFrame();
}

Routine CharacterAnimation::GoToSpot(VillagerView& villager, const SceneObject& spot, Turn turn,
                                     float randomRadius) {
    co_await GoToPoint(villager, spot.Position(), randomRadius);
    SceneObject& body = villager.Owner();
    // With Turn::No the loop is skipped. Otherwise a character 90 degrees off turns by one degree
    // a frame and stops after about 88, within the margin.
    while (turn == Turn::OnArrival &&
           Math::Angle(body.Rotation(), spot.Rotation()) > ROTATE_ACCEPT_MARGIN) {
        body.SetRotation(
            Math::RotateTowards(body.Rotation(), spot.Rotation(), VILLAGER_ROTATE_SPEED));
        co_await NextFrame();
    }
}

Routine CharacterAnimation::GoToWayPoint(VillagerView& villager, WayPoint wayPoint, Turn turn,
                                         float randomRadius) const {
    // Not a coroutine itself: it looks the way point up at once and hands back GoToSpot's routine
    // for the caller to await.
    return GoToSpot(villager, _wayPoints.GetWayPoint(wayPoint), turn, randomRadius);
}

Routine CharacterAnimation::GoToRandomPointAwayFromWayPoint(VillagerView& villager,
                                                            WayPoint wayPoint,
                                                            float distance) const {
    // The direction is drawn at the call, and the distance is measured from the way point, not
    // from the villager.
    return GoToPoint(villager, _wayPoints.GetWayPoint(wayPoint).Position() +
                                   RandomNorthEastDirection() * distance);
}

WayPoint CharacterAnimation::GetRandomCapital() {
    return ListUtils::PickRandom(CAPITALS);
}

WayPoint CharacterAnimation::GetRandomCapitalExcept(WayPoint excluded) {
    std::vector<WayPoint> others(CAPITALS.begin(), CAPITALS.end());
    // Leaving out a capital leaves four to draw from, while a way point that is no capital removes
    // nothing and leaves all five.
    std::erase(others, excluded);
    return others[Random::Range(0, static_cast<int>(others.size()))];
}

Routine SimpleCharacterAnimation::PlayAnimation(VillagerView& villager) {
    // Stays on through the endless wait below, until the routine is stopped from outside.
    const Doing performing(villager, _flag);
    co_await WaitUntilStopped();
}

} // namespace Vornhal::Villagers::TaskAnimations
