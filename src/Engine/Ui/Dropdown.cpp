/*
 * Keeps one chosen index into a row of strings and shows that string on the label. Open fills and
 * places the list, a click on one of its buttons calls Choose, and Choose closes the list before
 * it tells listeners. The list object's active state is the only record of being open.
 */
#include "Engine/Ui/Dropdown.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Box.h"

namespace Vornhal {

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Control>()
        .Required("label", &Dropdown::_label)
        .Required("list", &Dropdown::_list)
        .Required("option", &Dropdown::_optionPrefab);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    Close();
    SetValue(_value);
}

void Dropdown::SetValue(int index) {
    // Without options the upper bound is -1 and the outer max turns it into 0, which is no valid
    // index then; hence the empty checks below and in Open.
    _value = std::max(0, std::min<int>(index, std::ssize(_options) - 1));
    _label->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnClick(Vector2 position) {
    Control::OnClick(position);
    IsOpen() ? Close() : Open();
}

void Dropdown::OnKey(Key key) {
    if (key == Key::Escape) Close();
}

void Dropdown::Open() {
    if (_options.empty()) return;
    // Buttons are only added, and spare ones hidden, so the index captured for Choose stays right
    // when the options change.
    while (_buttons.size() < _options.size()) {
        const int index = std::ssize(_buttons);
        auto& button = Owner().GetScene().Instantiate<Button>(_optionPrefab, _list.Get());
        _choices += button.Clicked.Subscribe([this, index] { Choose(index); });
        _buttons.emplace_back(button);
    }
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        SceneObject& button = _buttons[i]->Owner();
        button.SetActive(i < _options.size());
        if (i < _options.size()) button.GetComponentInChildren<Text>()->SetText(_options[i]);
    }
    _buttons[_value]->Select();
    _list->SetActive(true);

    // The list hangs below, unless it would run off the screen there.
    Box& list = Box::Of(*_list);
    _list->SetLocalPosition({});
    if (const Rect below = list.ScreenRect(); below.Min.y < 0) {
        const Rect own = GetBox().ScreenRect();
        // Keeps the same gap above the control: with that at 20..50 and the list at -84..16, the
        // rise is 50 + 4 + 84 = 138, and the list's bottom lands at 54.
        const float rise = own.Max.y + (own.Min.y - below.Max.y) - below.Min.y;
        _list->SetLocalPosition({0, rise / list.GetPlacement().PixelsPerUnit, 0});
    }
}

void Dropdown::Choose(int index) {
    Close();
    if (index == _value) return;
    SetValue(index);
    ValueChanged.Raise(index);
}

} // namespace Vornhal
