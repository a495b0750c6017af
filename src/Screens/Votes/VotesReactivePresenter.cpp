/*
 * Turns changes of a voting into steps of the screens. When `IsVotingActive` becomes true, the
 * details open and their subjects are unlocked in the glossary; the last page runs
 * `_showVotingScreen`, which leads to the voting screen. Results then appear there, and the end of
 * the voting closes both views.
 */
#include "Screens/Votes/VotesReactivePresenter.h"

namespace Vornhal::Votes {

VotesReactivePresenter::VotesReactivePresenter(std::shared_ptr<VotesEntity> entity,
                                               View::VotesView& view, View::VoteDetailView& details,
                                               const ClientVotesController& controller,
                                               Trivia::TriviaRepository& glossary,
                                               const VoteSubjectContainer& subjects)
    : ReactivePresenter(std::move(entity)),
      _view(view),
      _details(details),
      _glossary(glossary),
      _subjects(subjects),
      _showVotingScreen([this] { ShowVotingScreen(); },
                        [this] { return _entity->IsVotingActive(); }) {
    details.FinishPreviewingVotesCommand = _showVotingScreen;
    _subscriptions +=
        controller.QuorumChanged.Subscribe(&view, &View::VotesView::AwaitedPlayersChanged);
    _subscriptions +=
        controller.VotingResultsReceived.Subscribe(this, &VotesReactivePresenter::OnResults);
    _subscriptions += _entity->GetProperty<bool>("IsVotingActive")
                          .Subscribe(this, &VotesReactivePresenter::OnVotingActiveChanged);
}

void VotesReactivePresenter::OnVotingActiveChanged(bool isActive) {
    if (!isActive) {
        _details.Close();
        // Also lets go of the pause that the details took, even if the voting screen was not
        // opened.
        _view.CloseVote();
        return;
    }
    _details.ShowVoteDetails(_entity->CurrentVotes().Items());
    for (const int id : _entity->CurrentVotes()) _glossary.Unlock(_subjects.GetVoteSubject(id));
}

// Results that come when no voting is active are dropped, since the command then does not run.
void VotesReactivePresenter::OnResults(const std::vector<Network::VotingResultData>& results) {
    // A spectator may still be reading the details.
    if (_showVotingScreen.Execute()) _view.DisplayVotingResults(results);
}

void VotesReactivePresenter::ShowVotingScreen() {
    _details.Close();
    // A second `StartVote` would set the points already given back to 0.
    if (!_view.HasVote())
        _view.StartVote(_entity->CurrentVotes().Items(), _entity->ActiveVotes().Items());
}

} // namespace Vornhal::Votes
