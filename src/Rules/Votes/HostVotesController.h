#pragma once

#include "Network/Quorum/HostQuorumTracker.h"
#include "Rules/Agenda/HostAgenda.h"
#include "Rules/Cheats/CheatProviders.h"
#include "Rules/Villagers/VillagersStorage.h"
#include "Rules/Votes/Ballot.h"
#include "Rules/Votes/HostVoteInfluence.h"
#include "Rules/Votes/VotesEntity.h"
#include "Rules/Votes/VotesRuntimeSettings.h"

namespace Vornhal::Votes {

/// Runs every voting: draws the subjects, collects each clan's points, counts them, and waits until
/// every human has seen the results.
class HostVotesController final : public Cheats::IVotesCheatsProvider {
public:
    /// A voting opens this many years early, ahead of whatever else its year brings.
    static constexpr float PRIORITY_INDEXER = 0.001f;

    HostVotesController(Network::IConnection& connection, const Network::GameSession& session,
                        Network::HostQuorumTracker& quorum, Network::IslandTimeCounter& clock,
                        Agenda::HostAgenda& agenda, const VotesStorage& votes,
                        const Villagers::VillagersStorage& villagers,
                        const VoteSubjectContainer& subjects, const VotesSettings& settings,
                        const VotesRuntimeSettings& runtimeSettings, HostVoteInfluence& influence);

    /// Opens a voting on that many subjects, and the bonus ones, as far as unused ones are left.
    void StartVotes(int votesCount);
    void StartVotesCheat(const std::vector<int>& ids) override;
    /// Four subjects and the bonus ones, but no more than a voting screen can show.
    void DebugSetCurrentVotes(int mostSubjects) {
        _agenda.Add([this, mostSubjects] {
            return Open(DrawSubjects(std::min(4 + _bonusVotes, mostSubjects)));
        });
    }

    /// Every later voting has that many more subjects.
    void AddBonusVotes(int count) { _bonusVotes += count; }

    /// From the next count on, the villagers vote too.
    void LetVillagersVote() { _doVillagersVote = true; }

private:
    using Subjects = std::vector<const VoteSubject*>;

    Subjects DrawSubjects(int count);
    bool Open(const Subjects& subjects);
    void OnSubmission(const Network::SubmitVoteRequest& request, NetworkId sender);
    bool MaySubmit(const Network::SubmitVoteRequest& request, NetworkId sender) const;
    void CountVotes();
    void Close();

    Network::IConnection& _connection;
    const Network::GameSession& _session;
    Network::HostQuorumTracker& _quorum;
    Agenda::HostAgenda& _agenda;
    const VotesStorage& _votes;
    const Villagers::VillagersStorage& _villagers;
    const VoteSubjectContainer& _subjects;
    const VotesRuntimeSettings& _runtimeSettings;
    HostVoteInfluence& _influence;
    Subjects _unusedSubjects;
    int _bonusVotes = 0;
    bool _doVillagersVote = false;
    std::optional<Ballot> _ballot;
    /// The submissions while points are collected, then the confirmations, and otherwise nothing.
    Subscription _awaitedAnswers;
};

} // namespace Vornhal::Votes
