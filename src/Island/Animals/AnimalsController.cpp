/*
 * Sends animals wandering between way points and recolours some of them each new year. At first
 * they share common way points; once clans are assigned, an animal with a home keeps near that
 * instead, and the yearly recolouring ends.
 */
#include "Island/Animals/AnimalsController.h"

namespace Vornhal::Animals {
namespace {

constexpr float RANDOM_POINT_RADIUS = 7;
constexpr float WANDER_RADIUS = 2;

} // namespace

AnimalsController::AnimalsController(const AnimalsStorage& storage,
                                     const WayPointRepository& wayPoints,
                                     AnimalViewRepository& pool, ScaleAnimationHelper& scaling,
                                     CoroutineDispatcher& dispatcher,
                                     const Network::IslandTimeCounter& time,
                                     const ColorPalette& palette, GamePause& pause)
    : CharactersController(storage, pool, scaling, dispatcher, pause),
      _storage(storage),
      _wayPoints(wayPoints),
      _time(time),
      _palette(palette) {
    // Views are pooled, so a home left behind would pass to the next animal that uses the same
    // view.
    _removals =
        storage.Removed.Subscribe([this](const Ref<AnimalView>& animal) { _homes.erase(animal); });
}

void AnimalsController::StartChangingSkinColors() {
    ChangeAnimalsColor();
    _newYears = _time.NewYearStarted.Subscribe(this, &AnimalsController::ChangeAnimalsColor);
}

void AnimalsController::AssignAnimalsToClans(Homes homes) {
    // Stored before the restart below, because `ChooseDestination` looks homes up here.
    _homes = std::move(homes);
    for (const Ref<AnimalView>& animal : _storage.Entities()) {
        // Animals without a home carry on undisturbed with what they were doing.
        if (!_homes.contains(animal)) continue;
        StopCurrentAction(*animal);
        StartNavigationRoutine(*animal);
    }
    // Stops further recolouring; the colours of the moment stay.
    _newYears.Dispose();
}

// Never ends by itself: it walks to a goal, rests 3 to 6 seconds and chooses afresh, so a home
// that was removed or replaced counts from the next goal on.
Routine AnimalsController::Wander(AnimalView& animal) {
    while (true) {
        const Vector3 destination = ChooseDestination(animal);
        animal.Navigation().GoToPoint(destination + RandomOffsetWithin(WANDER_RADIUS));
        while (animal.Navigation().IsWalking()) co_await NextFrame();
        co_await WaitForSeconds(Random::Range(3.f, 6.f));
    }
}

Vector3 AnimalsController::ChooseDestination(AnimalView& animal) const {
    const auto home = _homes.find(animal);
    if (home == _homes.end()) return _wayPoints.GetWayPoint(WayPoint::AnimalsWayPoints).Position();
    const Vector3 direction = RandomNorthEastDirection();
    // Scales the direction by 0 to 7; `Wander` then adds its own smaller offset.
    return _wayPoints.GetWayPoint(home->second).Position() +
           direction * Random::Range(0.f, RANDOM_POINT_RADIUS);
}

void AnimalsController::ChangeAnimalsColor() {
    // Wild animals keep their coat.
    for (const auto& animal : _storage.GetAnimalsOfType({AnimalType::Farm, AnimalType::Cats})) {
        animal->SetColor(_palette.GetRandomAnimalColor());
    }
}

} // namespace Vornhal::Animals
