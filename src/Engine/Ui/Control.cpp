/*
 * Turns pointer events into the look and the click of a control. The handlers pass through
 * SetState, which notes the state and the time it changed; AdjustLook derives shade and sinking
 * from the eased Depth. OnClick announces the click, first on the shared Ui and then on the
 * control's own event.
 */
#include "Engine/Ui/Control.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal {
namespace {

constexpr float HOVER_DEPTH = 0.3f;
constexpr float EASING_SECONDS = 0.1f;
constexpr Color PRESSED_SHADE{0.89f, 0.87f, 0.83f};

} // namespace

void Control::Describe(Type<Control>& type) {
    type.Base<Widget>()
        .Field("interactable", &Control::_isInteractable)
        .Field("sink", &Control::_sink)
        .Field("disabledOpacity", &Control::_disabledOpacity)
        .Field("target", &Control::_target)
        .Method("Click", &Control::Click);
}

void Control::Click() {
    if (!AcceptsInput()) return;
    OnPointerDown({});
    OnPointerUp();
    OnClick(GetBox().ScreenRect().Center());
}

void Control::SetColors(const Colors& colors) {
    _colors = colors;
    // Setting the same state again applies the new colours at once.
    SetState(_isPressed, _isHovered);
}

void Control::AdjustLook(Placement& placement, const Rect& area) const {
    if (!_isInteractable) {
        placement.Tint.A *= _disabledOpacity;
    } else if (const float depth = Depth(); depth > 0) {
        placement.Tint = placement.Tint * Color::Lerp(Color::WHITE, PRESSED_SHADE, depth);
        const float inset = _sink * Math::InverseLerp(HOVER_DEPTH, 1, depth);
        const float longerSide = std::max({area.Size().x, area.Size().y, 1.f});
        // Hovering alone gives an inset of 0. A full sink of 4 on a longer side of 200 scales by
        // 0.96, which moves each of its ends in by 4.
        if (inset > 0) placement.Transform(area.Center(), Vector2(1 - 2 * inset / longerSide));
    }
}

void Control::OnDisable() {
    SetState(false, false);
    // Must follow SetState, which stores the current depth; the control then reappears at rest.
    _lastDepth = 0;
}

void Control::OnPointerDown(Vector2) {
    SetState(true, _isHovered);
    // Even the quickest tap is seen.
    _lastDepth = 1;
}

void Control::OnPointerUp() {
    SetState(false, _isHovered);
}

void Control::OnClick(Vector2) {
    Use<Ui>().ControlClicked.Raise(*this);
    Clicked.Raise();
}

void Control::OnHover(bool isOver) {
    SetState(_isPressed, isOver && _isInteractable);
}

void Control::SetState(bool isPressed, bool isHovered) {
    // Read before the fields below change, so that easing starts from the depth shown now and does
    // not jump.
    _lastDepth = Depth();
    _changeTime = Time::Now();
    _isPressed = isPressed;
    _isHovered = isHovered;
    if (!_colors || !_target) return;
    _target->SetColor(isPressed   ? _colors->Pressed
                      : isHovered ? _colors->Highlighted
                                  : _colors->Normal);
}

float Control::Depth() const {
    const float goal = _isPressed ? 1 : _isHovered ? HOVER_DEPTH : 0;
    // Half of the easing time after the mouse enters a resting control, the depth is 0.15.
    return Math::Lerp(_lastDepth, goal, (Time::Now() - _changeTime) / EASING_SECONDS);
}

} // namespace Vornhal
