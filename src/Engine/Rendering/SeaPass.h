#pragma once

#include "Engine/Graphics/Sea.h"
#include "Engine/Rendering/ShadowMap.h"

namespace Vornhal {

/// Draws the sea out to the horizon.
class SeaPass {
public:
    SeaPass();

    void Draw(const FrameView& view, const ShadowMap& shadows, Sea& sea, Color horizon);

private:
    Gl::Geometry _surface;
    /// The sea whose shore the texture holds.
    Ref<Sea> _mapped;
    Gl::Texture _shore;
};

} // namespace Vornhal
