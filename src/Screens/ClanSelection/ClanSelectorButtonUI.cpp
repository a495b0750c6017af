/*
 * Reflects one clan's state on its selection button. Availability, highlight and selection each
 * have their own setter and marker object, so one can change without touching the others.
 * Selection also resizes the button's box, which cancelling undoes with the size recorded in
 * Start.
 */
#include "Screens/ClanSelection/ClanSelectorButtonUI.h"

#include "Engine/Ui/Box.h"

namespace Vornhal::ClanSelection {

void ClanSelectorButtonUI::Describe(Type<ClanSelectorButtonUI>& type) {
    type.Required("clan", &ClanSelectorButtonUI::_clan)
        .Required("icon", &ClanSelectorButtonUI::_icon)
        .Required("highlighter", &ClanSelectorButtonUI::_highlighter)
        .Required("chosenMarker", &ClanSelectorButtonUI::_chosenMarker)
        .Required("takenMarker", &ClanSelectorButtonUI::_takenMarker);
}

void ClanSelectorButtonUI::SetAvailable(bool isAvailable) {
    _isAvailable = isAvailable;
    _takenMarker->SetActive(!isAvailable);
}

void ClanSelectorButtonUI::SetHighlight(bool isHighlighted, const ClanVisualSettings& settings) {
    _highlighter->SetActive(isHighlighted);
    _icon->SetColor(isHighlighted ? Color::WHITE : settings.ButtonColor);
}

void ClanSelectorButtonUI::SetSelected(Vector2 size) {
    Box::Of(Owner()).SetSize(size);
    _chosenMarker->SetActive(true);
}

void ClanSelectorButtonUI::CancelSelection() {
    // Needs Start to have run, since the saved size is a default Vector2 until then.
    Box::Of(Owner()).SetSize(_originalSize);
    _chosenMarker->SetActive(false);
}

void ClanSelectorButtonUI::Start() {
    _originalSize = Box::Of(Owner()).Size();
}

} // namespace Vornhal::ClanSelection
