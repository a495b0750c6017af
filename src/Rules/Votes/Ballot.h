#pragma once

#include <bitset>
#include <span>

#include "Network/Protocol/Requests.h"
#include "Rules/Votes/VoteSubject.h"
#include "Rules/Votes/VotingHistoryEntry.h"

namespace Vornhal::Votes {

/// What a voting has decided.
struct Tally {
    /// By subject.
    std::vector<Network::VotingResultData> Results;
    std::vector<VotingHistoryEntry> Passed;
    /// Each clan's reactions, summed.
    PerClan<int> Outcomes{};
};

/// The points given in one voting. A subject passes when its points sum to more than zero.
class Ballot {
public:
    explicit Ballot(std::vector<const VoteSubject*> subjects);

    /// False, and nothing counts, unless it is the clan's first and has one entry a subject.
    bool Submit(ClanType clan, std::span<const int> points);

    /// Lets each of that many villagers scatter 100 points at random, as a sixth voice.
    void AddVillagerVotes(int villagerCount);

    Tally Count() const;

private:
    std::vector<const VoteSubject*> _subjects;
    /// By subject, then by clan.
    std::vector<std::vector<int>> _points;
    std::bitset<ClanSettings::Count> _hasSubmitted;
};

} // namespace Vornhal::Votes
