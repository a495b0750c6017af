/*
 * Takes each voting through its phases on the host. The agenda calls `Open`, which publishes the
 * subjects and waits for submissions. Once the quorum is complete, `CountVotes` tallies them,
 * applies the outcome and waits for confirmations, after which `Close` ends the voting and
 * resolves the agenda entry. The phases share `_ballot`, `_quorum` and `_awaitedAnswers`, so the
 * votings rely on the agenda to run one at a time.
 */
#include "Rules/Votes/HostVotesController.h"

#include <map>

namespace Vornhal::Votes {

using namespace Network;

HostVotesController::HostVotesController(IConnection& connection, const GameSession& session,
                                         HostQuorumTracker& quorum, IslandTimeCounter& clock,
                                         Agenda::HostAgenda& agenda, const VotesStorage& votes,
                                         const Villagers::VillagersStorage& villagers,
                                         const VoteSubjectContainer& subjects,
                                         const VotesSettings& settings,
                                         const VotesRuntimeSettings& runtimeSettings,
                                         HostVoteInfluence& influence)
    : _connection(connection),
      _session(session),
      _quorum(quorum),
      _agenda(agenda),
      _votes(votes),
      _villagers(villagers),
      _subjects(subjects),
      _runtimeSettings(runtimeSettings),
      _influence(influence) {
    for (const VoteSubject& subject : subjects.GetAllVoteSubjects()) {
        _unusedSubjects.push_back(&subject);
    }
    // The clock holds one event a year, yet two votings may share a year: they take turns.
    std::map<int, std::vector<int>> countsByYear;
    for (const VoteSubjectCountEntry& voting : settings.GetVoteYearsAndCount()) {
        countsByYear[voting.Year].push_back(voting.VoteSubjectCount);
    }
    for (const auto& [year, counts] : countsByYear) {
        // Year 5 is registered as 4.999, just ahead of events at 5. The callback copies `counts`,
        // since the map is gone once the constructor returns.
        clock.RegisterYearEvent(
            [this, counts] {
                for (const int count : counts) StartVotes(count);
            },
            static_cast<float>(year) - PRIORITY_INDEXER);
    }
}

void HostVotesController::StartVotes(int votesCount) {
    // Draws inside the callback, so bonus subjects won while the entry was waiting still count.
    _agenda.Add([this, votesCount] { return Open(DrawSubjects(votesCount + _bonusVotes)); });
}

void HostVotesController::StartVotesCheat(const std::vector<int>& ids) {
    Subjects subjects;
    for (const int id : ids) subjects.push_back(&_subjects.GetVoteSubject(id));
    // These subjects are not taken out of `_unusedSubjects`, so a later draw can bring them again.
    _agenda.Add([this, subjects] { return Open(subjects); });
}

HostVotesController::Subjects HostVotesController::DrawSubjects(int count) {
    Subjects drawn;
    // Stops early when the unused subjects run out; `Open` refuses an empty draw.
    while (std::ssize(drawn) < count && !_unusedSubjects.empty()) {
        const int index = Random::Range(0, static_cast<int>(_unusedSubjects.size()));
        drawn.push_back(_unusedSubjects[index]);
        _unusedSubjects.erase(_unusedSubjects.begin() + index);
    }
    return drawn;
}

bool HostVotesController::Open(const Subjects& subjects) {
    const auto votes = _votes.Value();
    if (!votes || subjects.empty()) return false;

    _ballot.emplace(subjects);
    _awaitedAnswers = _connection.On<SubmitVoteRequest>(this, &HostVotesController::OnSubmission);
    _quorum.RestartTracking([this] { CountVotes(); }, true);

    // The list is filled before the flag goes up, so whoever reacts to the flag finds the new
    // subjects.
    votes->CurrentVotes().Clear();
    for (const VoteSubject* subject : subjects) votes->CurrentVotes().Add(subject->Id);
    votes->SetVotingActive(true);
    return true;
}

void HostVotesController::OnSubmission(const SubmitVoteRequest& request, NetworkId sender) {
    if (MaySubmit(request, sender) && _ballot->Submit(request.Clan, request.Votes)) {
        _quorum.ReportClanPresent(request.Clan);
    }
}

bool HostVotesController::MaySubmit(const SubmitVoteRequest& request, NetworkId sender) const {
    const SessionParticipant* seat = _session.GetPlayerOfClan(request.Clan);
    if (!seat) return false;
    // The host speaks for a clan without a human player; for a human's clan only that player may
    // submit.
    const NetworkId speaker = seat->IsHuman ? seat->Player->Id : _connection.LocalId();
    if (sender != speaker) return false;
    if (sender == _connection.LocalId()) return true;

    std::int64_t spent = 0;
    // Points against cost as much as points for: 60 and -50 spend 110. The 64-bit type keeps large
    // entries from overflowing.
    for (const std::int64_t points : request.Votes) spent += std::abs(points);
    // A total below zero counts as 0, which leaves room only for a submission of zeros.
    return spent <= std::max(_runtimeSettings.GetClanTotalVotes(request.Clan), 0);
}

void HostVotesController::CountVotes() {
    _awaitedAnswers.Dispose();
    const auto votes = _votes.Value();
    if (!votes) return; // The game ended while the points were collected.

    if (_doVillagersVote) _ballot->AddVillagerVotes(static_cast<int>(_villagers.Entities().size()));
    const Tally tally = _ballot->Count();
    for (const VotingHistoryEntry& passed : tally.Passed) {
        // Special subjects take effect through this list. The ballot is already counted by now, so
        // they change later votings only.
        votes->ActiveVotes().Add(passed.VoteId);
        votes->VotingHistory().Add(passed);
    }
    _influence.Apply(tally.Outcomes);

    _awaitedAnswers = _connection.On<FinishVotingRequest>(
        [this](const auto&, NetworkId sender) { _quorum.ReportPlayerPresent(sender); });
    // Tracking restarts before the results go out, so that a quick confirmation is not lost.
    _quorum.RestartTracking([this] { Close(); }, false);
    _connection.SendRequest(VotingResultsMessage{tally.Results});
}

void HostVotesController::Close() {
    _awaitedAnswers.Dispose();
    // Without a votes entity there is no flag to lower, but the agenda entry is resolved all the
    // same.
    if (const auto votes = _votes.Value()) votes->SetVotingActive(false);
    _agenda.Resolve();
}

} // namespace Vornhal::Votes
