#pragma once

#include <string>
#include <vector>

#include "Engine/Input/MouseFingers.h"

namespace Vornhal {

class Runtime;

/// One device's fingers, mouse and keys. What is fed to it takes effect as the next frame begins.
class Input {
public:
    explicit Input(Runtime& runtime);

    void Feed(InputEvent event) { _queue.push_back(std::move(event)); }

    /// Where the mouse or a finger was last seen.
    Vector2 PointerPosition() const { return _pointerPosition; }

    /// Every finger, with those that the mouse plays: what gestures are made of.
    const Event<PointerAction, std::span<const Touch>>& Touched() const { return _fingers.Touched; }

    /// Real fingers and the mouse's left button, one by one. The mouse also moves while it is up.
    Event<PointerAction, const Touch&> Pointed;
    Event<const WheelEvent&> WheelTurned;
    Event<Key> KeyPressed;
    Event<const std::string&> Typed;
    /// Raised in each frame, after that frame's events.
    Event<> Delivered;

private:
    void Deliver();
    void Handle(const TouchEvent& event);
    void Handle(const MouseEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(const KeyEvent& event) { KeyPressed.Raise(event.Pressed); }
    void Handle(const TextEvent& event) { Typed.Raise(event.Text); }

    std::vector<InputEvent> _queue;
    Fingers _fingers;
    MouseFingers _mouse{_fingers};
    Vector2 _pointerPosition{};
    Subscription _frames;
};

} // namespace Vornhal
