/*
 * Paints the runtime's device into an offscreen target, either on request or in the Draw phase
 * while the current camera has a target; Capture always paints first, then reads back.
 */
#include "Engine/Platform/OffscreenWindow.h"

namespace Vornhal {

OffscreenWindow::OffscreenWindow(Runtime& runtime) : _runtime(runtime), _painter(runtime) {
    _frames = runtime.On(FramePhase::Draw, [this] {
        const Camera* camera = Camera::Current();
        if (camera && camera->Target()) Draw();
    });
}

void OffscreenWindow::Draw() {
    const glm::ivec2 size = _runtime.ScreenSize.Value();
    // The target is replaced only when the screen size has changed.
    if (_screen.Size() != size) _screen = Gl::Target(size, Gl::Target::Kind::ColorAndDepth);
    _painter.Paint(_screen);
    Gl::Finish();
}

Bitmap OffscreenWindow::Capture() {
    Draw();
    const std::vector<std::uint8_t> bytes = _screen.Read();
    Bitmap picture(_screen.Size().x, _screen.Size().y);
    auto byte = bytes.begin();
    // GL returns the bottom row first, so the picture is filled from its last row upwards. Alpha
    // is forced to opaque.
    for (int row = picture.Height - 1; row >= 0; --row) {
        for (int column = 0; column < picture.Width; ++column, byte += 4) {
            picture.At(column, row) = {byte[0], byte[1], byte[2], 255};
        }
    }
    return picture;
}

} // namespace Vornhal
