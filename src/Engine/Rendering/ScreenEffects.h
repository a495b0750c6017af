#pragma once

#include "Engine/Rendering/FrameView.h"
#include "Engine/Rendering/GpuCache.h"

namespace Vornhal {

/// Draws a picture into another of its size, graded by the view's profile. Haze needs the camera's
/// depth texture.
void DrawFinished(GpuCache& cache, const FrameView& view, const Camera& camera,
                  const Gl::Target& picture, const Gl::Target& destination);

/// Shrinks a picture, blurs it, and stretches it over the destination.
void DrawBlurred(GpuCache& cache, const BlurSettings& settings, const Gl::Target& picture,
                 const Gl::Target& destination);

} // namespace Vornhal
