/*
 * Turns a test's gestures into input events and steps the runtime once after each, so a press and
 * its release fall in different frames. Press and MoveTo store the position and Press the button;
 * Release sends its event from these, so it belongs after a Press.
 */
#include "Support/Engine/Hand.h"

#include "Engine/Ui/Box.h"

namespace Vornhal {

void Hand::Feed(const InputEvent& event) {
    _runtime.Use<Input>().Feed(event);
    _runtime.Step(TestRuntime::FRAME);
}

void Hand::Press(Vector2 position, MouseButton button) {
    _position = position;
    _button = button;
    Feed(MouseEvent{PointerAction::Down, position, button});
}

void Hand::MoveTo(Vector2 position) {
    _position = position;
    Feed(MouseEvent{PointerAction::Move, position});
}

void Hand::Release() {
    Feed(MouseEvent{PointerAction::Up, _position, _button});
}

void Hand::Click(Vector2 position, MouseButton button) {
    Press(position, button);
    Release();
}

void Hand::Click(SceneObject& object) {
    const Runtime::Scope scope(_runtime);
    Click(Box::Of(object).ScreenRect().Center());
}

void Hand::Drag(Vector2 from, Vector2 to, MouseButton button) {
    constexpr int STEPS = 5;
    constexpr int FRAMES_AT_REST = 6;
    Press(from, button);
    for (int step = 1; step <= STEPS; ++step) MoveTo(Math::Lerp(from, to, float(step) / STEPS));
    // These steps carry no event: the pointer rests at `to` for 6 frames, a tenth of a second,
    // before the button comes up.
    for (int frame = 0; frame < FRAMES_AT_REST; ++frame) _runtime.Step(TestRuntime::FRAME);
    Release();
}

SceneObject& At(const Scene& scene, std::string_view path) {
    if (SceneObject* object = scene.Root().Find(path)) return *object;
    throw std::logic_error(fmt::format("{} has no object {}", scene.Path(), path));
}

} // namespace Vornhal
