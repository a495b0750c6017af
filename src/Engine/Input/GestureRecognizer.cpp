/*
 * Tracks the fingers of one gesture and moves it through its states. Land adds touches; Follow
 * updates them and passes the action on to TouchesMoved, TouchesEnded or Abandon. SetState asks
 * _gestures before a gesture takes effect, tells the listeners and then tidies up.
 */
#include "Engine/Input/GestureRecognizer.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Scene/SceneObject.h"

namespace Vornhal {
namespace {

bool Holds(std::span<const Touch> touches, int id) {
    return std::ranges::find(touches, id, &Touch::Id) != touches.end();
}

} // namespace

void GestureRecognizer::RestrictTo(SceneObject& target) {
    _target = target;
}

void GestureRecognizer::AllowSimultaneousExecution(GestureRecognizer& other) {
    _companions.emplace_back(other);
    other._companions.emplace_back(this);
}

void GestureRecognizer::SetState(GestureState state) {
    // A gesture claims when it begins, or when it ends without having been in progress. A refused
    // claim turns into Failed.
    const bool claims =
        state == GestureState::Began || (state == GestureState::Ended && !IsInProgress());
    if (claims && _gestures && !_gestures->Claim(*this)) state = GestureState::Failed;

    _state = state;
    Log::Guarded([this] { StateUpdated.Raise(); });

    const bool resets = _resetOnEnd == ResetOnEnd::Yes;
    // Listeners have seen the final state by now. Without a reset, Failed stays but loses its
    // touches, and Ended keeps both.
    if (state == GestureState::Failed || (state == GestureState::Ended && resets)) {
        _touches.clear();
        if (resets) _state = GestureState::Possible;
    }
}

void GestureRecognizer::CalculateFocus(bool reset) {
    if (_touches.empty()) return;
    Vector2 focus{};
    for (const Touch& touch : _touches) focus += touch.Position / float(_touches.size());
    // A change of fingers moves the centre without any movement. If the finger at 10 lifts and one
    // at 0 stays, the focus jumps from 5 to 0; a reset reports no delta for that.
    _focusDelta = reset ? Vector2() : focus - _focus;
    _focus = focus;
}

void GestureRecognizer::Land(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        if (_touches.size() < _maxTouches && !Holds(_touches, touch.Id)) _touches.push_back(touch);
    }
    TouchesBegan(touches);
}

void GestureRecognizer::Follow(PointerAction action, std::span<const Touch> touches) {
    bool isConcerned = false;
    for (const Touch& touch : touches) {
        const auto tracked = std::ranges::find(_touches, touch.Id, &Touch::Id);
        if (tracked == _touches.end()) continue;
        *tracked = touch;
        isConcerned = true;
    }
    if (!isConcerned) return;
    if (action == PointerAction::Move) return TouchesMoved();
    if (action == PointerAction::Cancel) return Abandon();
    TouchesEnded();
    // Lifted fingers go only now, so TouchesEnded still finds them in _touches.
    std::erase_if(_touches, [&](const Touch& touch) { return Holds(touches, touch.Id); });
}

/// A gesture under way ends where it is, so that whoever follows it can let go.
void GestureRecognizer::Abandon() {
    SetState(IsInProgress() ? GestureState::Ended : GestureState::Failed);
    _touches.clear();
}

bool GestureRecognizer::Rivals(const GestureRecognizer& other) const {
    const auto isOther = [&](const auto& companion) { return companion == &other; };
    const auto isShared = [&](const Touch& touch) { return Holds(other._touches, touch.Id); };
    return &other != this && std::ranges::any_of(_touches, isShared) &&
           std::ranges::none_of(_companions, isOther);
}

} // namespace Vornhal
