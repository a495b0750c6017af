#pragma once

#include "Rules/Votes/VotesEntity.h"
#include "Rules/Votes/VotesRuntimeSettings.h"

namespace Vornhal::Votes {

class HostVotesController;

/// Puts each special subject into effect as it passes, on every device. What it does to the island
/// is left to whoever shows that.
class VoteModifierController {
public:
    /// `host` is null on the other devices.
    VoteModifierController(const VotesStorage& votes, const VoteSubjectContainer& subjects,
                           VotesRuntimeSettings& settings, HostVotesController* host);

    /// A wall is to go up round the island.
    Event<> BorderWallPassed;

    /// The farm animals and cats are to be shared out among the clans.
    Event<> HumanRightsForAnimalsPassed;

private:
    void OnPassed(int subjectId);
    void ApplyGenderEquality();

    const VoteSubjectContainer& _subjects;
    VotesRuntimeSettings& _settings;
    HostVotesController* _host;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Votes
