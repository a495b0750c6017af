/*
 * Registers the voting state for replication by name, and picks the modifier that governs an
 * event. The entity holds only subject ids; the modifiers stay in the container, and the returned
 * pointer leads there.
 */
#include "Rules/Votes/VotesEntity.h"

namespace Vornhal::Votes {

VotesEntity::VotesEntity(int id, const VoteSubjectContainer& subjects)
    : Model(TYPE_ID, id), _subjects(subjects) {
    Replicate("ActiveVotes", _activeVotes);
    Replicate("CurrentVotes", _currentVotes);
    Replicate("IsVotingActive", _isVotingActive);
    Replicate("VotingHistory", _votingHistory);
}

const EventModifier* VotesEntity::GetEventModifier(int eventId) const {
    const EventModifier* winner = nullptr;
    for (const int subjectId : _activeVotes) {
        for (const EventModifier& modifier : _subjects.GetVoteSubject(subjectId).EventsModifiers) {
            if (modifier.EventId != eventId) continue;
            // The `>=` gives a tie to the later modifier: of the priorities 2, 5, 5 the third
            // wins.
            if (!winner || modifier.Priority >= winner->Priority) winner = &modifier;
        }
    }
    return winner;
}

} // namespace Vornhal::Votes
