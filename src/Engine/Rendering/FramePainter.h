#pragma once

#include <optional>

#include "Engine/Rendering/Billboards.h"
#include "Engine/Rendering/SeaPass.h"

namespace Vornhal {

/// Draws a device's frame: the current camera's view of the world, and the interface over it. It
/// only reads the scene, and needs a current GL context for as long as it lives.
class FramePainter {
public:
    explicit FramePainter(Runtime& runtime);

    /// The target needs depths.
    void Paint(const Gl::Target& screen);

private:
    void PaintCamera(const Camera& camera, const Gl::Target& screen);
    void PaintWorld(const FrameView& view, const Camera& camera, const Gl::Target& target);
    std::vector<PosedMesh> PoseMeshes();

    Runtime& _runtime;
    GpuCache _cache;
    FlatPass _flat;
    ShadowMap _shadows;
    SeaPass _sea;
    Billboards _billboards;
};

} // namespace Vornhal
