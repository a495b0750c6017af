/*
 * Shows the points given to a subject, either on a slider that can be moved or as a summary with
 * two bars. Input from the slider and from the touch bar both leave as Moved, with a position
 * along the bar. The points text and colours change only when AssignPoints is called.
 */
#include "Screens/Votes/VoteBars.h"

#include "Engine/Ui/Box.h"

namespace Vornhal::Votes::View {

void VoteBarUi::OnDrag(Vector2 position) {
    Touched.Raise(GetBox().FractionAt(position).y);
}

void VoteBarSlider::Describe(Type<VoteBarSlider>& type) {
    type.Base<VoteBarState>()
        .Required("pointsText", &VoteBarSlider::_pointsText)
        .Required("sliderImages", &VoteBarSlider::_sliderImages)
        .Required("slider", &VoteBarSlider::_slider)
        .Required("touchBar", &VoteBarSlider::_touchBar)
        .Inject(&VoteBarSlider::Inject);
}

void VoteBarSlider::AssignPoints(int points) {
    // The value has to be set first, as the colours are taken from the slider's position. With a
    // range that is even on both sides, 0 points lie at the middle of the gradients.
    _slider->SetValue(points);
    _pointsText->SetText(std::to_string(points));

    const float position = _slider->NormalizedValue();
    const Color normal = Palette().BackgroundVotingGradient.Evaluate(position);
    _slider->SetColors({normal, Palette().HighlightedVotingGradient.Evaluate(position), normal});
    for (const auto& image : _sliderImages)
        image->SetColor(Palette().ForegroundVotingGradient.Evaluate(position));
}

void VoteBarSlider::Inject(const Network::IConnection& connection) {
    _slider->SetRange(-FULL_BAR, FULL_BAR);
    // A spectator may look but not vote, so both ways of input are turned off.
    _slider->SetInteractable(!connection.IsSpectator());
    _touchBar->SetEnabled(!connection.IsSpectator());
    _subscriptions +=
        _slider->ValueChanged.Subscribe([this] { Moved.Raise(_slider->NormalizedValue()); });
    // The touch bar reports a fraction of its height, so listeners need not know which of the two
    // was used.
    _subscriptions +=
        _touchBar->Touched.Subscribe([this](float position) { Moved.Raise(position); });
}

void VoteBarSummary::Describe(Type<VoteBarSummary>& type) {
    type.Base<VoteBarState>()
        .Required("titleText", &VoteBarSummary::_titleText)
        .Required("pointsText", &VoteBarSummary::_pointsText)
        .Required("abstainObjects", &VoteBarSummary::_abstainObjects)
        .Required("positiveBar", &VoteBarSummary::_positiveBar)
        .Required("negativeBar", &VoteBarSummary::_negativeBar);
}

void VoteBarSummary::SetPoints(int points) {
    _titleText->SetColor(Palette().GetTextColor(points));
    _pointsText->SetColor(Palette().GetTextColor(points));
    _pointsText->SetText(std::to_string(points));
    // The two amounts have opposite signs, so at most one is above zero, and at 0 points neither
    // is.
    _positiveBar->SetFillAmount(points / FULL_BAR);
    _negativeBar->SetFillAmount(-points / FULL_BAR);
    for (const auto& object : _abstainObjects) object->SetActive(points == 0);
}

} // namespace Vornhal::Votes::View
