#pragma once

#include "Engine/Images/Bitmap.h"
#include "Engine/Platform/GlSurface.h"
#include "Engine/Rendering/FramePainter.h"

namespace Vornhal {

/// Pictures of a device, through real GL but with no display: for tests and tools. It draws only
/// when asked, and in the frames in which the camera captures a picture. A process has one at a
/// time, which must not outlive its runtime.
class OffscreenWindow {
public:
    explicit OffscreenWindow(Runtime& runtime);

    /// Draws the device as it now stands, and waits until that is done.
    void Draw();
    /// Draws, and reads the picture back.
    Bitmap Capture();

private:
    Runtime& _runtime;
    GlSurface _surface;
    FramePainter _painter;
    Gl::Target _screen;
    Subscription _frames;
};

} // namespace Vornhal
