#include "Engine/Ui/Button.h"

namespace Vornhal {

void Button::Describe(Type<Button>& type) {
    type.Base<Control>()
        .Field("onClick", &Button::_onClick)
        .Field("selectedMark", &Button::_selectedMark);
}

void Button::Select() {
    if (!_selectedMark) return;
    for (const auto& sibling : Owner().Parent()->Children()) {
        const auto* button = sibling->GetComponent<Button>();
        if (button && button->_selectedMark) button->_selectedMark->SetActive(button == this);
    }
}

void Button::OnClick(Vector2 position) {
    Select();
    // Listeners come first: the call may well hide the button, and they stop listening then.
    Control::OnClick(position);
    _onClick();
}

} // namespace Vornhal
