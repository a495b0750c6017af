#pragma once

#include <string>
#include <variant>

#include "Engine/Core/Math.h"

namespace Vornhal {

/// `Cancel` takes a finger or button away without the effect of lifting it.
enum class PointerAction { Down, Move, Up, Cancel };

enum class MouseButton { Left, Right, Middle };

enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape };

/// A finger on a touch screen. Every position is in pixels from the bottom left of the screen.
struct TouchEvent {
    PointerAction Action;
    Vector2 Position;
    /// Any number from 0 up that tells this finger from the others.
    int Finger = 0;
};

struct MouseEvent {
    PointerAction Action;
    Vector2 Position;
    /// Means nothing for `Move` and `Cancel`.
    MouseButton Button = MouseButton::Left;
    bool IsControlHeld = false;
};

struct WheelEvent {
    Vector2 Position;
    /// Positive away from the player.
    float Notches = 0;
};

/// A key going down, or repeating.
struct KeyEvent {
    Key Pressed;
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string Text;
};

/// What the window, a test or a tool feeds to a device.
using InputEvent = std::variant<TouchEvent, MouseEvent, WheelEvent, KeyEvent, TextEvent>;

} // namespace Vornhal
