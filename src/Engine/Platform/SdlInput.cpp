/*
 * Translates one SDL event at a time into at most one engine event, flipping the vertical axis and
 * scaling to pixels. It remembers the last mouse position, for events that carry none, and which
 * fingers are down, to give them small stable indices. SetWindowSize must be called on each
 * resize, or positions are scaled by the old size.
 */
#include "Engine/Platform/SdlInput.h"

#include <SDL.h>

namespace Vornhal {
namespace {

std::optional<InputEvent> TranslateKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_BACKSPACE: return KeyEvent{Key::Backspace};
    case SDLK_DELETE: return KeyEvent{Key::Delete};
    case SDLK_LEFT: return KeyEvent{Key::Left};
    case SDLK_RIGHT: return KeyEvent{Key::Right};
    case SDLK_UP: return KeyEvent{Key::Up};
    case SDLK_DOWN: return KeyEvent{Key::Down};
    case SDLK_HOME: return KeyEvent{Key::Home};
    case SDLK_END: return KeyEvent{Key::End};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyEvent{Key::Enter};
    case SDLK_ESCAPE: return KeyEvent{Key::Escape};
    // Other keys yield nothing here; typed characters arrive as text input events instead.
    default: return std::nullopt;
    }
}

} // namespace

void SdlInput::SetWindowSize(Vector2 points, Vector2 pixels) {
    _points = points;
    _pixels = pixels;
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event) {
    using enum PointerAction;
    switch (event.type) {
    // Motion has no button of its own, so the left one fills the parameter.
    case SDL_MOUSEMOTION: return Mouse(Move, {event.motion.x, event.motion.y}, SDL_BUTTON_LEFT);
    case SDL_MOUSEBUTTONDOWN:
        return Mouse(Down, {event.button.x, event.button.y}, event.button.button);
    case SDL_MOUSEBUTTONUP: return Mouse(Up, {event.button.x, event.button.y}, event.button.button);
    case SDL_MOUSEWHEEL: return WheelEvent{_mouse, event.wheel.preciseY};
    case SDL_FINGERDOWN: return Touch(Down, event);
    case SDL_FINGERMOTION: return Touch(Move, event);
    case SDL_FINGERUP: return Touch(Up, event);
    case SDL_KEYDOWN: return TranslateKey(event.key.keysym.sym);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_WINDOWEVENT:
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
        // Releases may go elsewhere once focus is lost, so a press in progress is cancelled at the
        // last known position.
        return MouseEvent{Cancel, _mouse};
    default: return std::nullopt;
    }
}

std::optional<InputEvent> SdlInput::Mouse(PointerAction action, Vector2 point, int button) {
    // Extra side buttons have higher numbers and are dropped before the stored position changes.
    if (button > SDL_BUTTON_RIGHT) return std::nullopt;
    // In a window of 800 by 600 points and 1600 by 1200 pixels, (100, 50) becomes (100, 550), then
    // (200, 1100).
    _mouse = Vector2(point.x, _points.y - point.y) * _pixels / _points;
    const MouseButton which = button == SDL_BUTTON_LEFT    ? MouseButton::Left
                              : button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                           : MouseButton::Middle;
    return MouseEvent{action, _mouse, which, (SDL_GetModState() & KMOD_CTRL) != 0};
}

InputEvent SdlInput::Touch(PointerAction action, const SDL_Event& event) {
    auto finger = std::ranges::find(_fingers, event.tfinger.fingerId);
    // A new finger takes the first free index, and the list grows only if there is none. When
    // finger 0 lifts while finger 1 stays, the next touch is 0 again and the other remains 1.
    if (finger == _fingers.end())
        finger = std::ranges::find_if_not(_fingers, &std::optional<std::int64_t>::has_value);
    if (finger == _fingers.end()) finger = _fingers.emplace(finger);
    *finger = event.tfinger.fingerId;
    // Only the slot's content is cleared, so the index is still valid for the event below.
    if (action == PointerAction::Up) finger->reset();

    // SDL gives touches as fractions of the window, so the size in points is not needed.
    const Vector2 position = Vector2(event.tfinger.x, 1 - event.tfinger.y) * _pixels;
    return TouchEvent{action, position, static_cast<int>(finger - _fingers.begin())};
}

} // namespace Vornhal
