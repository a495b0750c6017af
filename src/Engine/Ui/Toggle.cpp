/*
 * Holds an on or off state and keeps two optional objects in step with it; a click switches the
 * state and both objects before anyone is told.
 */
#include "Engine/Ui/Toggle.h"

namespace Vornhal {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>()
        .Field("isOn", &Toggle::_isOn)
        .Field("onLook", &Toggle::_onLook)
        .Field("offLook", &Toggle::_offLook)
        .Field("onChanged", &Toggle::_onChanged);
}

void Toggle::SetOn(bool isOn) {
    _isOn = isOn;
    if (_onLook) _onLook->SetActive(isOn);
    if (_offLook) _offLook->SetActive(!isOn);
}

void Toggle::OnClick(Vector2 position) {
    Control::OnClick(position);
    SetOn(!_isOn);
    ValueChanged.Raise(_isOn);
    _onChanged();
}

} // namespace Vornhal
