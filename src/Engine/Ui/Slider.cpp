/*
 * Turns a pointer position into a value between two limits, and shows it with an optional fill and
 * handle. A press counts as a drag to the same spot; a drag goes through SetValue, which clamps
 * and updates the looks, and raises the event only if the value differs.
 */
#include "Engine/Ui/Slider.h"

namespace Vornhal {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>()
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("value", &Slider::_value)
        .Field("vertical", &Slider::_isVertical)
        .Field("fillPanel", &Slider::_fill)
        .Field("handle", &Slider::_handle);
}

void Slider::SetValue(float value) {
    // With _min above _max this gives _min, where std::clamp would be undefined.
    _value = std::max(_min, std::min(value, _max));
    if (_fill) _fill->SetFillAmount(NormalizedValue());
    if (_handle) _handle->SetAnchor(OnTrack(NormalizedValue()));
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Setting the same value again clamps it to the new limits and moves the fill and handle.
    SetValue(_value);
}

Vector2 Slider::PointFor(float normalizedValue) const {
    return Track().ScreenRect().PointAt(OnTrack(normalizedValue));
}

void Slider::OnPointerDown(Vector2 position) {
    Control::OnPointerDown(position);
    OnDrag(position);
}

void Slider::OnDrag(Vector2 position) {
    const float before = _value;
    SetValue(Math::Lerp(_min, _max, Track().FractionAt(position)[_isVertical ? 1 : 0]));
    if (_value != before) ValueChanged.Raise(_value);
}

Box& Slider::Track() const {
    // PointFor and OnDrag both measure along this box, so a press at PointFor's result gives that
    // value back.
    return _handle ? Box::Of(*_handle->Owner().Parent()) : GetBox();
}

Vector2 Slider::OnTrack(float normalizedValue) const {
    return _isVertical ? Vector2(0.5f, normalizedValue) : Vector2(normalizedValue, 0.5f);
}

} // namespace Vornhal
