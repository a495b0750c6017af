#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Input/InputEvent.h"

union SDL_Event;

namespace Vornhal {

/// Turns SDL's events into the engine's.
class SdlInput {
public:
    /// SDL measures a window in points from its top left; the engine in pixels from its bottom
    /// left.
    void SetWindowSize(Vector2 points, Vector2 pixels);

    std::optional<InputEvent> Translate(const SDL_Event& event);

private:
    std::optional<InputEvent> Mouse(PointerAction action, Vector2 point, int button);
    InputEvent Touch(PointerAction action, const SDL_Event& event);

    Vector2 _points{1, 1};
    Vector2 _pixels{1, 1};
    Vector2 _mouse{};
    /// SDL's numbers of the fingers that are down, at the index that the engine calls them by.
    std::vector<std::optional<std::int64_t>> _fingers;
};

} // namespace Vornhal
