/*
 * Walks the player through the subjects of a voting page by page, or shows a single subject on
 * request. `_voteIds` tells the two apart: with ids in it, the button turns to the next subject
 * and at last runs `FinishPreviewingVotesCommand`; without them it closes the view. `_nextIndex`
 * points one past the subject on show. The fade and the spectator's wait run as jobs, which
 * closing the view stops.
 */
#include "Screens/Votes/VoteDetailView.h"

namespace Vornhal::Votes::View {

void VoteDetailView::Describe(Type<VoteDetailView>& type) {
    type.Base<UiView>()
        .Required("titleText", &VoteDetailView::_titleText)
        .Required("descriptionText", &VoteDetailView::_descriptionText)
        .Required("buttonText", &VoteDetailView::_buttonText)
        .Required("voteImage", &VoteDetailView::_voteImage)
        .Required("canvasGroup", &VoteDetailView::_canvasGroup)
        .Field("transitionTime", &VoteDetailView::_transitionTime)
        .Field("spectatorContinueTime", &VoteDetailView::_spectatorContinueTime)
        .Method("Continue", &VoteDetailView::Continue)
        .Inject(&VoteDetailView::Initialize);
}

void VoteDetailView::ShowVoteDetails(std::vector<int> voteIds) {
    // Returns before the pause is held, so that nothing is left to release.
    if (voteIds.empty()) return;
    _pause->Hold(Pause::PauseCause::Voting);
    // A fade or wait left from an earlier run would otherwise turn the pages of the new list.
    StopPaging();
    _voteIds = std::move(voteIds);
    _nextIndex = 0;
    ShowNextSubject();
    Open();
    if (_isSpectator) _spectatorWait = Dispatcher().Run(ContinueAfterWait());
}

void VoteDetailView::ShowVoteDetail(int id) {
    _voteIds.clear();
    _buttonText->Localize("menu.back");
    UpdateVoteDetail(id);
    Open();
}

void VoteDetailView::Initialize(const VoteSubjectContainer& subjects,
                                const VoteImagesContainer& images, Pause::PauseCauses& pause,
                                const Network::IConnection& connection) {
    _subjects = &subjects;
    _images = &images;
    _pause = &pause;
    _isSpectator = connection.IsSpectator();
}

// With ids 7 and 9, the first page leaves `_nextIndex` at 1, so a press turns to 9; that leaves it
// at 2, and the next press runs the command.
void VoteDetailView::Continue() {
    if (_voteIds.empty()) return Close();
    // A press during a fade is ignored, or a second fade would start on the same page.
    if (!Dispatcher().IsDone(_crossFade)) return;

    Dispatcher().Stop(_spectatorWait);
    if (_nextIndex < _voteIds.size()) {
        _crossFade = Dispatcher().Run(TurnPage());
    } else if (FinishPreviewingVotesCommand) {
        FinishPreviewingVotesCommand->Execute();
    }
}

void VoteDetailView::ShowNextSubject() {
    UpdateVoteDetail(_voteIds[_nextIndex++]);
    _buttonText->Localize(_nextIndex == _voteIds.size() ? "menu.continue" : "menu.next");
}

void VoteDetailView::UpdateVoteDetail(int id) {
    const VoteSubject& subject = _subjects->GetVoteSubject(id);
    _titleText->Localize(subject.LocId + ".title");
    _descriptionText->Localize(subject.LocId + ".main");
    _voteImage->SetSprite(_images->GetImageForVote(id));
}

void VoteDetailView::StopPaging() {
    Dispatcher().Stop(_crossFade);
    Dispatcher().Stop(_spectatorWait);
    // A fade cut short would leave the page half transparent.
    _canvasGroup->SetOpacity(1);
}

Routine VoteDetailView::TurnPage() {
    co_await Fade(*_canvasGroup, 1, 0, _transitionTime / 2);
    ShowNextSubject();
    co_await Fade(*_canvasGroup, 0, 1, _transitionTime / 2);
    if (_isSpectator) _spectatorWait = Dispatcher().Run(ContinueAfterWait());
}

Routine VoteDetailView::ContinueAfterWait() {
    co_await WaitForSeconds(_spectatorContinueTime);
    Continue();
}

} // namespace Vornhal::Votes::View
