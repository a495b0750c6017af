#include "Engine/Platform/GlSurface.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

namespace Vornhal {
namespace {

/// Mesa's drivers lose a little memory each time they are unloaded, which a leak check reports.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so")) {
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

} // namespace

GlSurface::VideoSystem::VideoSystem(bool isOffscreen) {
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the quit event into which SDL turns an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The game tells fingers from the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // Left to itself, SDL falls back to drawing where nobody can see it.
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = hasStarted ? SDL_GetCurrentVideoDriver() : "dummy";
    if (driver == "dummy" || (driver == "offscreen" && !isOffscreen)) {
        SDL_Quit();
        throw GraphicsUnavailable("There is no display to open a window on.");
    }
}

GlSurface::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

GlSurface::GlSurface(const std::string& title, glm::ivec2 size) : _video(false) {
    Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlSurface::GlSurface() : _video(true) {
    Open("", {16, 16}, SDL_WINDOW_HIDDEN);
}

void GlSurface::Open(const std::string& title, glm::ivec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                         size.y, SDL_WINDOW_OPENGL | flags);
    if (window) _window.reset(window, SDL_DestroyWindow);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        throw GraphicsUnavailable(
            fmt::format("OpenGL ES 3.0 is not available ({}).", SDL_GetError()));
    }
    _context.reset(context, SDL_GL_DeleteContext);
    KeepDriverLoaded();
}

} // namespace Vornhal
