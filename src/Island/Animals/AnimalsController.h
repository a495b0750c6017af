#pragma once

#include "Common/Colors/ColorPalette.h"
#include "Island/Animals/AnimalViewRepository.h"
#include "Island/Characters/CharactersController.h"
#include "Island/Places/WayPointRepository.h"
#include "Network/GameTime/IslandTimeCounter.h"

namespace Vornhal::Animals {

/// Lets every animal wander for ever, over the whole island or near the village that it belongs to.
class AnimalsController final : public Characters::CharactersController<AnimalView> {
public:
    using Homes = std::unordered_map<Ref<AnimalView>, WayPoint>;

    AnimalsController(const AnimalsStorage& storage, const WayPointRepository& wayPoints,
                      AnimalViewRepository& pool, ScaleAnimationHelper& scaling,
                      CoroutineDispatcher& dispatcher, const Network::IslandTimeCounter& time,
                      const ColorPalette& palette, GamePause& pause);

    /// Farm animals and cats take a new colour now, and at every new year.
    void StartChangingSkinColors();

    /// They head for their homes at once, and the colours stop changing.
    void AssignAnimalsToClans(Homes homes);

private:
    void StartNavigationRoutine(AnimalView& animal) override {
        animal.StartRoutine(Wander(animal));
    }
    void StopCurrentAction(AnimalView& animal) override { animal.StopAllRoutines(); }

    Routine Wander(AnimalView& animal);
    Vector3 ChooseDestination(AnimalView& animal) const;
    void ChangeAnimalsColor();

    const AnimalsStorage& _storage;
    const WayPointRepository& _wayPoints;
    const Network::IslandTimeCounter& _time;
    const ColorPalette& _palette;
    Homes _homes;
    Subscription _removals;
    Subscription _newYears;
};

} // namespace Vornhal::Animals
