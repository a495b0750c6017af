/*
 * Turns touches, wheel and keys into calls on pointer targets. Begin stores a press under its
 * touch id, Drag may hand it to an outer target, and End removes it and decides whether it was a
 * click. Begin also moves the focus, and the focused target receives keys and text. Hover follows
 * moves that carry the left button's id.
 */
#include "Engine/Ui/PointerRouter.h"

#include "Engine/Ui/Ui.h"

namespace Vornhal {
namespace {

/// In canvas units.
constexpr float DRAG_THRESHOLD = 12;

PointerTarget* Above(const PointerTarget& target) {
    return PointerRouter::TargetAround(target.Owner().Parent());
}

} // namespace

PointerRouter::PointerRouter(Ui& ui, const Input& input) : _ui(ui) {
    _subscriptions += input.Pointed.Subscribe(this, &PointerRouter::Route);
    _subscriptions += input.WheelTurned.Subscribe(this, &PointerRouter::Scroll);
    _subscriptions += input.KeyPressed.Subscribe([this](Key key) {
        if (PointerTarget* listener = Listener()) listener->OnKey(key);
    });
    _subscriptions += input.Typed.Subscribe([this](const std::string& text) {
        if (PointerTarget* listener = Listener()) listener->OnText(text);
    });
}

PointerTarget* PointerRouter::TargetAround(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        auto* target = object->GetComponent<PointerTarget>();
        if (target && target->IsEnabled()) return target;
    }
    return nullptr;
}

void PointerRouter::SetFocus(PointerTarget* target) {
    // The new focus is stored before the old target hears of its loss, so a handler that moves the
    // focus again is not overwritten.
    const Ref<PointerTarget> last = std::exchange(_focused, target);
    if (last && last != target) last->OnFocusLost();
}

void PointerRouter::Route(PointerAction action, const Touch& touch) {
    const auto press = _presses.find(touch.Id);
    if (action == PointerAction::Down) return Begin(touch);
    if (action != PointerAction::Move) return End(touch, action == PointerAction::Up);
    if (touch.Id == MouseFingers::LEFT_BUTTON) Hover(_ui.TargetAt(touch.Position));
    if (press != _presses.end()) Drag(press->second, touch.Position);
}

void PointerRouter::Begin(const Touch& touch) {
    // Should the same id still hold a press, that one ends without a click.
    End(touch, false);
    PointerTarget* target = _ui.TargetAt(touch.Position);
    // A target inside the focused one leaves the focus alone. A dropdown, for one, closes when it
    // loses focus, which would hide a button within it before its click.
    if (!target || !_focused || !target->Owner().IsWithin(_focused->Owner())) SetFocus(target);
    const auto holdsIt = [&](const auto& press) { return press.second.Target == target; };
    // A second finger on a target already held is ignored, so presses on it do not overlap.
    if (!target || std::ranges::any_of(_presses, holdsIt) || !target->AcceptsInput()) return;
    _presses[touch.Id] = {target, touch.Position};
    target->OnPointerDown(touch.Position);
}

void PointerRouter::Drag(Press& press, Vector2 position) {
    if (!press.Target || !press.Target->AcceptsInput()) return;
    if (press.Target->FollowsDrags()) return press.Target->OnDrag(position);

    const float scale = press.Target->GetBox().GetPlacement().PixelsPerUnit;
    // The distance is in screen pixels: at 2 pixels per unit the threshold is 24.
    if (glm::distance(position, press.Start) < DRAG_THRESHOLD * scale) return;
    for (PointerTarget* outer = Above(*press.Target); outer; outer = Above(*outer)) {
        if (!outer->FollowsDrags() || !outer->AcceptsInput()) continue;
        // The inner target is released without a click. The outer one starts from where the finger
        // first came down, so it gets the whole distance, and later moves reach it directly.
        std::exchange(press.Target, outer)->OnPointerUp();
        outer->OnPointerDown(press.Start);
        return outer->OnDrag(position);
    }
}

void PointerRouter::End(const Touch& touch, bool mayClick) {
    if (!mayClick) Hover(nullptr);
    // Taken out before any handler runs, so the press is already gone for whatever they call.
    const auto press = _presses.extract(touch.Id);
    if (!press || !press.mapped().Target) return;
    PointerTarget& target = *press.mapped().Target;
    target.OnPointerUp();
    // A click needs the release over the same target that holds the press. OnPointerUp has run by
    // now, so whether it accepts input is asked afresh.
    if (mayClick && _ui.TargetAt(touch.Position) == &target && target.AcceptsInput()) {
        target.OnClick(touch.Position);
    }
}

void PointerRouter::Hover(PointerTarget* target) {
    const Ref<PointerTarget> last = std::exchange(_hovered, target);
    if (last == target) return;
    if (last) last->OnHover(false);
    if (target) target->OnHover(true);
}

void PointerRouter::Scroll(const WheelEvent& wheel) {
    // Goes outwards until a target reports that it used the wheel.
    for (auto* target = _ui.TargetAt(wheel.Position); target; target = Above(*target)) {
        if (target->AcceptsInput() && target->OnWheel(wheel.Notches)) return;
    }
}

// A focused target that accepts no input gets no keys but keeps the focus.
PointerTarget* PointerRouter::Listener() const {
    return _focused && _focused->AcceptsInput() ? _focused.Get() : nullptr;
}

} // namespace Vornhal
