#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Core/Math.h"

struct SDL_Window;

namespace Vornhal {

/// There is no display, or no usable OpenGL. The message is one sentence for the user.
class GraphicsUnavailable : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// An SDL window with a current OpenGL ES 3 context. A process has one at a time.
class GlSurface {
public:
    /// Shown on the user's display.
    GlSurface(const std::string& title, glm::ivec2 size);
    /// Shown nowhere, and in need of no display.
    GlSurface();

    SDL_Window* Handle() const { return _window.get(); }

private:
    struct VideoSystem {
        explicit VideoSystem(bool isOffscreen);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    void Open(const std::string& title, glm::ivec2 size, unsigned flags);

    VideoSystem _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<void> _context;
};

} // namespace Vornhal
