/*
 * Tracks held villagers in two maps keyed by id: the seconds left for temporary holds, and a
 * permanence flag for event holds. An id sits in at most one of them, since an event hold first
 * ends the temporary one and then turns later ones away. `CountDown` ends temporary holds,
 * `ResetEventState` ends event holds that are not permanent, and `Forget` drops a removed villager
 * from both maps, so the ids in them can still be looked up.
 */
#include "Rules/Villagers/HostVillagerActivityController.h"

namespace Vornhal::Villagers {
namespace {

void Hold(VillagerEntity& villager, VillagerState state, VillagerMood mood) {
    villager.SetVoteInfluence(0);
    if (state != VillagerState::Normal) villager.SetState(state);
    if (mood != VillagerMood::Normal) villager.SetMood(mood);
}

void Release(VillagerEntity& villager) {
    villager.SetState(VillagerState::Normal);
    villager.SetMood(VillagerMood::Normal);
}

} // namespace

HostVillagerActivityController::HostVillagerActivityController(VillagersStorage& villagers,
                                                               UpdateLoopManager& loop)
    : _villagers(villagers) {
    _subscriptions += villagers.Removed.Subscribe(this, &HostVillagerActivityController::Forget);
    _subscriptions += loop.Subscribe([this] { CountDown(); }, 0, Pausable::Yes);
}

void HostVillagerActivityController::TemporarilyChangeVillagerState(int villagerId,
                                                                    VillagerState state,
                                                                    VillagerMood mood,
                                                                    float seconds) {
    const VillagerPtr villager = _villagers.GetVillager(villagerId);
    if (!villager || _isEventStatePermanent.contains(villagerId)) return;

    // Back to `Normal` first, because `Hold` skips `Normal` arguments: a mood-only hold that
    // follows a state hold would otherwise keep the old state.
    EndTemporaryState(*villager);
    Hold(*villager, state, mood);
    _secondsLeft[villagerId] = seconds;
}

void HostVillagerActivityController::SetVillagerEventState(int villagerId, VillagerState state,
                                                           VillagerMood mood, bool isPermanent) {
    const VillagerPtr villager = _villagers.GetVillager(villagerId);
    if (!villager) return;

    EndTemporaryState(*villager);
    Hold(*villager, state, mood);
    _isEventStatePermanent[villagerId] = isPermanent;
    villager->SetBusy(true);
}

void HostVillagerActivityController::ResetEventState() {
    // Walks a copy, since the loop erases from the map itself.
    for (const auto& [id, isPermanent] : std::map(_isEventStatePermanent)) {
        if (isPermanent) continue;
        const VillagerPtr villager = _villagers.GetVillager(id);
        Release(*villager);
        villager->SetBusy(false);
        _isEventStatePermanent.erase(id);
    }
}

void HostVillagerActivityController::CountDown() {
    for (auto next = _secondsLeft.begin(); next != _secondsLeft.end();) {
        // Steps on before the entry can be erased; erasing from a map invalidates only iterators
        // to the erased element.
        auto& [id, secondsLeft] = *next++;
        secondsLeft -= Time::Delta();
        if (secondsLeft <= 0) EndTemporaryState(*_villagers.GetVillager(id));
    }
}

// Releases a villager only if its countdown was still running, so the state of any other is left
// alone.
void HostVillagerActivityController::EndTemporaryState(VillagerEntity& villager) {
    if (_secondsLeft.erase(villager.Id()) > 0) Release(villager);
}

void HostVillagerActivityController::Forget(const VillagerPtr& villager) {
    _secondsLeft.erase(villager->Id());
    _isEventStatePermanent.erase(villager->Id());
}

} // namespace Vornhal::Villagers
