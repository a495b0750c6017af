#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {

/// A player's hand on one device's mouse and keys. Each action takes a frame.
class Hand {
public:
    explicit Hand(Runtime& runtime) : _runtime(runtime) {}

    void Feed(const InputEvent& event);

    void Press(Vector2 position, MouseButton button = MouseButton::Left);
    void MoveTo(Vector2 position);
    void Release();

    void Click(Vector2 position, MouseButton button = MouseButton::Left);
    /// In the middle of its box, whatever may lie in front of it.
    void Click(SceneObject& object);
    /// Holds still for a moment before it lets go.
    void Drag(Vector2 from, Vector2 to, MouseButton button = MouseButton::Left);

    void Type(const std::string& text) { Feed(TextEvent{text}); }
    void Hit(Key key) { Feed(KeyEvent{key}); }

private:
    Runtime& _runtime;
    Vector2 _position{};
    MouseButton _button = MouseButton::Left;
};

/// The object at a path from the scene's root, or its component. Throws when there is none.
SceneObject& At(const Scene& scene, std::string_view path);

template <class T>
T& At(const Scene& scene, std::string_view path) {
    return At(scene, path).RequireComponent<T>();
}

} // namespace Vornhal
