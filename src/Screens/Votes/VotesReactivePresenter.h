/*
 * Joins a voting's state to its two views, which it holds by reference and which must outlive it.
 * Voting changes and results come in through subscriptions, and both the details page and the
 * results reach the voting screen through one command.
 */
#pragma once

#include "Foundation/Presentation/ReactivePresenter.h"
#include "Screens/Glossary/TriviaRepository.h"
#include "Screens/Votes/VotesView.h"

namespace Vornhal::Votes {

/// Leads the local player through a voting: the details, the voting screen, the results.
class VotesReactivePresenter final : public ReactivePresenter<VotesEntity> {
public:
    VotesReactivePresenter(std::shared_ptr<VotesEntity> entity, View::VotesView& view,
                           View::VoteDetailView& details, const ClientVotesController& controller,
                           Trivia::TriviaRepository& glossary,
                           const VoteSubjectContainer& subjects);

private:
    void OnVotingActiveChanged(bool isActive);
    void OnResults(const std::vector<Network::VotingResultData>& results);
    void ShowVotingScreen();

    View::VotesView& _view;
    View::VoteDetailView& _details;
    Trivia::TriviaRepository& _glossary;
    const VoteSubjectContainer& _subjects;
    // Its condition is an active voting, its action `ShowVotingScreen`.
    DelegateCommand<> _showVotingScreen;
};

} // namespace Vornhal::Votes
