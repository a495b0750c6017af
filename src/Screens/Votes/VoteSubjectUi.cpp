/*
 * Fills one panel with a subject and moves it through slider, summary and result. Points go to the
 * slider and the summary together, so the change to the summary is a mere switch of states.
 */
#include "Screens/Votes/VoteSubjectUi.h"

namespace Vornhal::Votes::View {

void VoteSubjectUi::Describe(Type<VoteSubjectUi>& type) {
    type.Required("voteNameText", &VoteSubjectUi::_voteNameText)
        .Required("voteImage", &VoteSubjectUi::_voteImage)
        .Required("sliderState", &VoteSubjectUi::_sliderState)
        .Required("summaryState", &VoteSubjectUi::_summaryState)
        .Required("overviewState", &VoteSubjectUi::_overviewState)
        .Method("DisplayVoteDetail", &VoteSubjectUi::DisplayVoteDetail)
        .Inject(&VoteSubjectUi::Construct);
}

void VoteSubjectUi::LoadVoteSubject(const VoteSubject& subject) {
    _heldVoteId = subject.Id;
    _voteImage->SetSprite(_images->GetImageForVote(subject.Id));
    _voteNameText->Localize(subject.LocId + ".title");
    Owner().SetActive(true);
    SwitchTo(*_sliderState);
    // Clears the points of an earlier voting from both states, as panels are used again.
    OnVoteScoreChanged(0);
}

void VoteSubjectUi::OnVoteScoreChanged(int points) {
    _sliderState->AssignPoints(points);
    _summaryState->SetPoints(points);
}

void VoteSubjectUi::DisplayVoteResult(const Network::VotingResultData& result) {
    SwitchTo(*_overviewState);
    _overviewState->Show(result);
}

void VoteSubjectUi::Construct(VoteDetailView& details, const VoteImagesContainer& images) {
    _voteDetailView = details;
    _images = &images;
}

// Compares addresses, so `shown` has to be one of the panel's own three states; with another one
// the panel would show none of them.
void VoteSubjectUi::SwitchTo(const VoteBarState& shown) {
    for (VoteBarState* state :
         std::array<VoteBarState*, 3>{&*_sliderState, &*_summaryState, &*_overviewState}) {
        state->Switch(state == &shown);
    }
}

} // namespace Vornhal::Votes::View
