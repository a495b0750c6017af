/*
 * Stands between the voting screen and the three looks of a subject. Bar moves go out through
 * `BarMoved`, and the points granted for them come back through `OnVoteScoreChanged`.
 */
#pragma once

#include "Screens/Votes/VoteBarOverview.h"
#include "Screens/Votes/VoteDetailView.h"

namespace Vornhal::Votes::View {

/// One subject's panel on the voting screen.
class VoteSubjectUi final : public Component {
public:
    static void Describe(Type<VoteSubjectUi>& type);

    /// Shows the panel, with its slider at 0.
    void LoadVoteSubject(const VoteSubject& subject);
    void Hide() { Owner().SetActive(false); }

    // Hands out the slider's own event, so the slider reference must be set before anyone
    // subscribes.
    const Event<float>& BarMoved() const { return _sliderState->Moved; }
    void OnVoteScoreChanged(int points);

    void ShowSummary() { SwitchTo(*_summaryState); }
    void DisplayVoteResult(const Network::VotingResultData& result);

private:
    void Construct(VoteDetailView& details, const VoteImagesContainer& images);
    void DisplayVoteDetail() { _voteDetailView->ShowVoteDetail(_heldVoteId); }
    void SwitchTo(const VoteBarState& shown);

    Ref<LocalizeThis> _voteNameText;
    Ref<Image> _voteImage;
    Ref<VoteBarSlider> _sliderState;
    Ref<VoteBarSummary> _summaryState;
    Ref<VoteBarOverview> _overviewState;
    Ref<VoteDetailView> _voteDetailView;
    const VoteImagesContainer* _images = nullptr;
    // Set by `LoadVoteSubject`, and 0 until then.
    int _heldVoteId = 0;
};

} // namespace Vornhal::Votes::View
