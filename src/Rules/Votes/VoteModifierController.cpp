/*
 * Watches the active votes of each `VotesEntity` and switches on the id of an added subject to put
 * special ones into effect. One lowers vote totals in the runtime settings, two raise an event for
 * others to handle, and two need the host's controller. Where `_host` is null, those last two only
 * log a warning.
 */
#include "Rules/Votes/VoteModifierController.h"

#include "Rules/Votes/HostVotesController.h"

namespace Vornhal::Votes {
namespace {

constexpr std::array MALE_CLANS{ClanType::Tellis, ClanType::Globos, ClanType::Novatars};
constexpr int VOTE_POINTS_MODIFIER = -34;
constexpr int BONUS_SUBJECTS = 2;

void LeaveToHost() {
    Log::Warning("stub vote modifier - fired modify vote system");
}

} // namespace

VoteModifierController::VoteModifierController(const VotesStorage& votes,
                                               const VoteSubjectContainer& subjects,
                                               VotesRuntimeSettings& settings,
                                               HostVotesController* host)
    : _subjects(subjects), _settings(settings), _host(host) {
    _subscriptions += votes.Added.Subscribe([this](const std::shared_ptr<VotesEntity>& entity) {
        _subscriptions += entity->ActiveVotes().Added.Subscribe(
            [this](int subjectId, int) { OnPassed(subjectId); });
    });
}

void VoteModifierController::OnPassed(int subjectId) {
    // Subjects with event modifiers end here, except the border wall, which `ModifiesVoteSystem`
    // lets through as well.
    if (!_subjects.GetVoteSubject(subjectId).ModifiesVoteSystem()) return;

    switch (subjectId) {
    case VoteSubject::GENDER_EQUALITY_VOTE_ID: return ApplyGenderEquality();
    case VoteSubject::BORDER_WALL_VOTE_ID: return BorderWallPassed.Raise();
    case VoteSubject::HUMAN_RIGHTS_FOR_ANIMALS_VOTE_ID: return HumanRightsForAnimalsPassed.Raise();
    case VoteSubject::EASIER_VOTES_VOTE_ID:
        return _host ? _host->AddBonusVotes(BONUS_SUBJECTS) : LeaveToHost();
    case VoteSubject::PUBLIC_VOTING_VOTE_ID:
        return _host ? _host->LetVillagersVote() : LeaveToHost();
    // Reached by a special subject that has no case above, so a new one needs its own.
    default: Log::Error("unrecognized vote modifier: {}", subjectId);
    }
}

void VoteModifierController::ApplyGenderEquality() {
    for (const ClanType clan : MALE_CLANS) {
        // A total of 100 becomes 66. The result may fall below zero, which
        // `HostVotesController::MaySubmit` treats as 0.
        _settings.SetClanTotalVotes(clan, _settings.GetClanTotalVotes(clan) + VOTE_POINTS_MODIFIER);
    }
}

} // namespace Vornhal::Votes
