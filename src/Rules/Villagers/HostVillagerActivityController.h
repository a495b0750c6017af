#pragma once

#include <map>

#include "Foundation/Loop/LoopManager.h"
#include "Rules/Villagers/VillagersStorage.h"

namespace Vornhal::Villagers {

/// Holds villagers in a state or mood: for a time, or for the length of an event. `Normal` leaves
/// the state or mood as it is. Every hold ends the villager's vote influence for good.
class HostVillagerActivityController {
public:
    HostVillagerActivityController(VillagersStorage& villagers, UpdateLoopManager& loop);

    /// Replaces the villager's earlier temporary state. Ignored while an event holds it.
    void TemporarilyChangeVillagerState(int villagerId, VillagerState state, VillagerMood mood,
                                        float seconds);
    void TemporarilyChangeVillagerState(int villagerId, VillagerMood mood, float seconds) {
        TemporarilyChangeVillagerState(villagerId, VillagerState::Normal, mood, seconds);
    }

    /// Makes the villager busy until `ResetEventState`, or for the rest of the game.
    void SetVillagerEventState(int villagerId, VillagerState state, VillagerMood mood,
                               bool isPermanent);
    void ResetEventState();

private:
    void CountDown();
    void EndTemporaryState(VillagerEntity& villager);
    void Forget(const VillagerPtr& villager);

    VillagersStorage& _villagers;
    std::map<int, float> _secondsLeft;
    std::map<int, bool> _isEventStatePermanent;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Villagers
