/*
 * Holds one villager's data in properties, which the constructor registers with the `Model` base
 * under string names. Each setter writes just its own property and checks nothing, so rules that
 * span several of them are up to the callers. `HostVillagerActivityController`, for one, changes
 * state, mood, vote influence and the busy flag together.
 */
#pragma once

#include "Common/Clans/ClanType.h"
#include "Common/Villagers/VillagerEnums.h"
#include "Foundation/Model/Model.h"
#include "Rules/Villagers/VillagerUtility.h"

namespace Vornhal::Villagers {

/// One inhabitant of the island.
class VillagerEntity final : public Model {
public:
    static constexpr std::string_view TYPE_ID = "VillagerEntity";

    // A new property needs a line here besides its field. The names are plain strings, so renaming
    // a field does not change them, and a lookup by name depends on their spelling.
    VillagerEntity(ClanType clan, int id) : Model(TYPE_ID, id), _clan(clan) {
        Replicate("Clan", _clan);
        Replicate("RelocationDestination", _relocationDestination);
        Replicate("State", _state);
        Replicate("VoteInfluence", _voteInfluence);
        Replicate("Mood", _mood);
        Replicate("Task", _task);
        Replicate("LivingStatus", _livingStatus);
        Replicate("TargetPosition", _targetPosition);
        Replicate("LookAtPosition", _lookAtPosition);
        Replicate("IsBusy", _isBusy);
        // Registered as local, unlike the properties above, so this one is not replicated.
        ExposeLocally("HasAlternativeSkin", _hasAlternativeSkin);
    }

    ClanType Clan() const { return _clan.Value(); }
    void SetClan(ClanType clan) { _clan.SetValue(clan); }

    /// `None`, except for the one frame before a relocation.
    ClanType RelocationDestination() const { return _relocationDestination.Value(); }
    void SetRelocationDestination(ClanType clan) { _relocationDestination.SetValue(clan); }

    VillagerState State() const { return _state.Value(); }
    void SetState(VillagerState state) { _state.SetValue(state); }

    /// How the last voting went for its clan. Unless it is 0, it counts instead of the mood.
    int VoteInfluence() const { return _voteInfluence.Value(); }
    // `HostVoteInfluence` writes the clan's outcome here, and 0 once its time is up. A hold by
    // `HostVillagerActivityController` writes 0 too, which lets the mood count again.
    void SetVoteInfluence(int outcome) { _voteInfluence.SetValue(outcome); }

    VillagerMood Mood() const { return _mood.Value(); }
    void SetMood(VillagerMood mood) { _mood.SetValue(mood); }

    VillagerTask Task() const { return _task.Value(); }
    void SetTask(VillagerTask task) { _task.SetValue(task); }

    VillagerLivingStatus LivingStatus() const { return _livingStatus.Value(); }
    void SetLivingStatus(VillagerLivingStatus status) { _livingStatus.SetValue(status); }

    Vector3 TargetPosition() const { return _targetPosition.Value(); }
    void SetTargetPosition(Vector3 position) { _targetPosition.SetValue(position); }

    /// The x and z of the point to face.
    Vector2 LookAtPosition() const { return _lookAtPosition.Value(); }
    void SetLookAtPosition(Vector2 point) { _lookAtPosition.SetValue(point); }

    /// Held by a story, and out of the players' reach.
    bool IsBusy() const { return _isBusy.Value(); }
    // While this is true, `VillagersStorage::IsVillagerInteractable` is false, and
    // `VillagerController` accepts only event orders to walk or turn.
    void SetBusy(bool isBusy) { _isBusy.SetValue(isBusy); }

    bool HasAlternativeSkin() const { return _hasAlternativeSkin.Value(); }
    void SetAlternativeSkin(bool isAlternative) { _hasAlternativeSkin.SetValue(isAlternative); }

private:
    SingleProperty<ClanType> _clan;
    SingleProperty<ClanType> _relocationDestination{ClanType::None};
    SingleProperty<VillagerState> _state;
    SingleProperty<int> _voteInfluence;
    SingleProperty<VillagerMood> _mood;
    SingleProperty<VillagerTask> _task;
    SingleProperty<VillagerLivingStatus> _livingStatus;
    // Infinity marks a target that was never set: `IsValidPosition` rejects it, whereas a zero
    // default would pass for a real point.
    SingleProperty<Vector3> _targetPosition{VillagerUtility::UninitializedPosition};
    SingleProperty<Vector2> _lookAtPosition{VillagerUtility::UninitializedOrientation};
    SingleProperty<bool> _isBusy;
    SingleProperty<bool> _hasAlternativeSkin;
};

using VillagerPtr = std::shared_ptr<VillagerEntity>;

} // namespace Vornhal::Villagers
