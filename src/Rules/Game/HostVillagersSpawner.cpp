/*
 * Counts the new years down and adds a villager at zero: an interval of 3 brings one every third
 * year.
 */
#include "Rules/Game/HostVillagersSpawner.h"

namespace Vornhal::Game {

void HostVillagersSpawner::Activate(int yearInterval) {
    _yearInterval = _yearsRemaining = yearInterval;
    _newYears += _clock.NewYearStarted.Subscribe([this] { OnNewYear(); });
}

void HostVillagersSpawner::OnNewYear() {
    // A year without a model leaves the count as it was.
    if (!_builder.HasModel() || --_yearsRemaining != 0) return;
    _builder.CreateVillager(ClanSettings::PlayableClans[Random::Range(0, ClanSettings::Count)]);
    _yearsRemaining = _yearInterval;
}

} // namespace Vornhal::Game
