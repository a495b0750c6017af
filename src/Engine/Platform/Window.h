#pragma once

#include "Engine/Platform/GlSurface.h"
#include "Engine/Platform/SdlInput.h"
#include "Engine/Rendering/FramePainter.h"

namespace Vornhal {

/// The real window of a device: it draws each frame, feeds the input and opens what `Desktop` is
/// asked to. Minimising it suspends the application, and closing it quits.
class Window {
public:
    static constexpr int MAX_FRAMES_A_SECOND = 60;

    /// As large as the runtime's screen size, in points. Throws `GraphicsUnavailable`.
    Window(Runtime& runtime, const std::string& title);

    void SetIcon(const Bitmap& icon);

    /// Steps the runtime in real time until it quits. No frame runs while it is suspended.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void FollowSize();
    void Present();

    Runtime& _runtime;
    GlSurface _surface;
    FramePainter _painter;
    SdlInput _input;
    Subscriptions _subscriptions;
};

} // namespace Vornhal
