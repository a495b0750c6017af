/*
 * Draws a change as overlapping fills: one up to the smaller value, and one for gain or loss up to
 * the greater. SetDelta works these out and passes the new value to the indicators, which show or
 * hide themselves.
 */
#include "Screens/Resources/ResourceDeltaBarUI.h"

namespace Vornhal::IslandResources {

void DeltaIndicator::Describe(Type<DeltaIndicator>& type) {
    type.Field("isLower", &DeltaIndicator::_isLower)
        .Required("upperArrow", &DeltaIndicator::_upperArrow)
        .Required("lowerArrow", &DeltaIndicator::_lowerArrow)
        .Required("text", &DeltaIndicator::_text)
        .Required("upperDisplayThreshold", &DeltaIndicator::_upperDisplayThreshold);
}

void DeltaIndicator::Initialize(float newValue, float delta) {
    // With a threshold of 0.8, a new value of 0.9 shows the indicator marked lower, and 0.5 shows
    // the other.
    Owner().SetActive(_isLower == (newValue >= _upperDisplayThreshold));
    // The arrows follow the rounded points, so a delta of 0.004 reads "0" without an arrow.
    const int points = Math::RoundToInt(delta * 100);
    _text->SetText(std::to_string(points));
    _upperArrow->SetActive(points > 0);
    _lowerArrow->SetActive(points < 0);
}

void ResourceDeltaBarUI::Describe(Type<ResourceDeltaBarUI>& type) {
    type.Required("higherScore", &ResourceDeltaBarUI::_higherScore)
        .Required("lowerScore", &ResourceDeltaBarUI::_lowerScore)
        .Required("updatedValue", &ResourceDeltaBarUI::_updatedValue)
        .Required("numbersPositioner", &ResourceDeltaBarUI::_numbersPositioner)
        .Required("deltaIndicators", &ResourceDeltaBarUI::_deltaIndicators)
        .Required("upperDisplayThreshold", &ResourceDeltaBarUI::_upperDisplayThreshold);
}

void ResourceDeltaBarUI::SetDelta(float oldValue, float delta) {
    const float newValue = oldValue + delta;
    // The pair holds references, so both arguments must be named variables; a temporary sum would
    // dangle.
    const auto [lower, higher] = std::minmax(oldValue, newValue);
    // From 0.4, a delta of 0.2 fills the gain to 0.6 and what stays to 0.4.
    _higherScore->SetFillAmount(delta > 0 ? higher : 0);
    _lowerScore->SetFillAmount(delta > 0 ? 0 : higher);
    _updatedValue->SetFillAmount(lower);
    // At a threshold of 0.8, a rise from 0.5 to 0.6 puts the numbers at 0.6, one from 0.85 to 0.95
    // at 0.85.
    _numbersPositioner->SetValue(lower < _upperDisplayThreshold ? higher : lower);
    for (const auto& indicator : _deltaIndicators) indicator->Initialize(newValue, delta);
}

} // namespace Vornhal::IslandResources
