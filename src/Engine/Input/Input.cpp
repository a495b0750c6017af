/*
 * Queues what a device feeds in and plays it out once per frame, as finger, pointer, wheel and key
 * events. Fingers and the mouse both end up in _fingers, which the gestures read.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Runtime.h"

namespace Vornhal {

Input::Input(Runtime& runtime) : _frames(runtime.On(FramePhase::Input, [this] { Deliver(); })) {}

void Input::Deliver() {
    // Taking the queue first leaves events that a listener feeds meanwhile for the next frame.
    for (const InputEvent& event : std::exchange(_queue, {})) {
        Log::Guarded([&] { std::visit([this](const auto& each) { Handle(each); }, event); });
    }
    // The mouse's easing may move or lift fingers, so it comes before the frame of fingers is
    // closed.
    _mouse.Advance(Time::Delta());
    _fingers.EndFrame();
    Delivered.Raise();
}

void Input::Handle(const TouchEvent& event) {
    const Touch touch{event.Finger, event.Position};
    _pointerPosition = event.Position;
    _fingers.Put(event.Action, touch);
    Pointed.Raise(event.Action, touch);
}

void Input::Handle(const MouseEvent& event) {
    _pointerPosition = event.Position;
    _mouse.Handle(event);
    const bool namesButton =
        event.Action == PointerAction::Down || event.Action == PointerAction::Up;
    // Move and Cancel name no button and pass; right and middle presses are not reported as
    // pointing.
    if (!namesButton || event.Button == MouseButton::Left) {
        Pointed.Raise(event.Action, {MouseFingers::LEFT_BUTTON, event.Position});
    }
}

void Input::Handle(const WheelEvent& event) {
    _pointerPosition = event.Position;
    _mouse.Handle(event);
    WheelTurned.Raise(event);
}

} // namespace Vornhal
