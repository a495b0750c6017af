#pragma once

#include "Foundation/Model/Model.h"
#include "Foundation/Storage/ModelsStorage.h"
#include "Rules/Votes/VoteSubjectContainer.h"
#include "Rules/Votes/VotingHistoryEntry.h"

namespace Vornhal::Votes {

/// The voting that is under way, and what the earlier ones decided.
class VotesEntity final : public Model {
public:
    static constexpr std::string_view TYPE_ID = "VotesEntity";

    VotesEntity(int id, const VoteSubjectContainer& subjects);

    /// The ids of the subjects that have passed, in that order.
    ObservableList<int>& ActiveVotes() { return _activeVotes; }

    /// The subjects of the current or last voting. Points and results come in the same order, and
    /// every device holds them by the time that it sees the voting open.
    ObservableList<int>& CurrentVotes() { return _currentVotes; }

    ObservableList<VotingHistoryEntry>& VotingHistory() { return _votingHistory; }

    /// From the start of a voting until every human has confirmed its results.
    bool IsVotingActive() const { return _isVotingActive.Value(); }
    void SetVotingActive(bool isActive) { _isVotingActive.SetValue(isActive); }

    /// Of the passed subjects' modifiers for this event, the one of highest priority, and of
    /// those the latest. Null when there is none.
    const EventModifier* GetEventModifier(int eventId) const;

private:
    const VoteSubjectContainer& _subjects;
    CollectionProperty<int> _activeVotes;
    CollectionProperty<int> _currentVotes;
    SingleProperty<bool> _isVotingActive;
    CollectionProperty<VotingHistoryEntry> _votingHistory;
};

using VotesStorage = SingleModelStorage<VotesEntity>;

} // namespace Vornhal::Votes
