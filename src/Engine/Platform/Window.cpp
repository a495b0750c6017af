/*
 * Drives a runtime from a real window: Run collects SDL events, then steps the runtime, whose Draw
 * phase calls back into Present. Handle feeds translated input and turns window events into
 * quitting, suspending or resizing. FollowSize keeps the input scaling and the runtime's screen
 * size in line with the window.
 */
#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "Engine/Input/Input.h"
#include "Engine/Platform/Desktop.h"

namespace Vornhal {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 SMALLEST_SIZE{640, 360};
constexpr Clock::duration SHORTEST_FRAME =
    Clock::duration(std::chrono::seconds(1)) / Window::MAX_FRAMES_A_SECOND;

} // namespace

Window::Window(Runtime& runtime, const std::string& title)
    : _runtime(runtime), _surface(title, runtime.ScreenSize.Value()), _painter(runtime) {
    SDL_SetWindowMinimumSize(_surface.Handle(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    // Buffer swaps wait for the display's refresh where the driver allows it; Run limits the rate
    // by itself as well.
    SDL_GL_SetSwapInterval(1);
    // The requested size was in points; this replaces it with the pixels actually obtained.
    FollowSize();

    _subscriptions += runtime.On(FramePhase::Draw, [this] { Present(); });
    _subscriptions += runtime.KeepScreenAwake.Subscribe(
        [](bool staysAwake) { staysAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
    _subscriptions += runtime.Use<Desktop>().OpenRequested.Subscribe([](const std::string& target) {
        if (SDL_OpenURL(target.c_str()) != 0)
            Log::Warning("Cannot open {}: {}", target, SDL_GetError());
    });
}

void Window::SetIcon(const Bitmap& icon) {
    // SDL wants writable pixels and does not copy them, so this copy must outlive the surface. The
    // window keeps its own version of the icon, so both can go afterwards.
    std::vector<Bitmap::Pixel> pixels = icon.Pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.Width, icon.Height, 32, 4 * icon.Width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_surface.Handle(), surface);
    SDL_FreeSurface(surface);
}

void Window::Run() {
    const Runtime::Scope scope(_runtime);
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (!_runtime.HasQuit()) {
        SDL_Event event;
        if (_runtime.IsSuspended()) {
            // Blocks until an event arrives, so a suspended window uses no processor time.
            if (SDL_WaitEvent(&event)) Handle(event);
            // Moves the clock along, so that the pause does not show up as one huge step.
            lastFrame = Clock::now();
            continue;
        }
        std::this_thread::sleep_until(due);
        while (SDL_PollEvent(&event)) Handle(event);
        // The events just handled may have quit or suspended the runtime, and then no frame may
        // run.
        if (_runtime.HasQuit() || _runtime.IsSuspended()) continue;

        const Clock::time_point now = Clock::now();
        // Adding to the old due time keeps the pace even. With 16.7 ms frames, one due at 100 and
        // run at 101 is followed by one at 116.7; run at 130, the next is due at once, without a
        // burst to catch up.
        due = std::max(due + SHORTEST_FRAME, now);
        _runtime.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    }
}

void Window::Handle(const SDL_Event& event) {
    if (const auto input = _input.Translate(event)) _runtime.Use<Input>().Feed(*input);
    if (event.type == SDL_QUIT) _runtime.Quit();
    if (event.type != SDL_WINDOWEVENT) return;

    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: FollowSize(); break;
    case SDL_WINDOWEVENT_MINIMIZED: _runtime.SetSuspended(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: _runtime.SetSuspended(false); break;
    default: break;
    }
}

void Window::FollowSize() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(_surface.Handle(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_surface.Handle(), &pixels.x, &pixels.y);
    // Set before the new size is announced, so input is already scaled to it.
    _input.SetWindowSize(points, pixels);

    // The constructor also gets here, outside the scope that Run opens.
    const Runtime::Scope scope(_runtime);
    // A window may report a drawable size of zero, so each side is kept at one pixel or more.
    Log::Guarded([&] { _runtime.ScreenSize.SetValue(glm::max(pixels, 1)); });
}

void Window::Present() {
    _painter.Paint(Gl::Target::Window(_runtime.ScreenSize.Value()));
    SDL_GL_SwapWindow(_surface.Handle());
}

} // namespace Vornhal
