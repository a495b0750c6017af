#pragma once

#include <array>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/PostProcessing.h"

namespace Vornhal {

/// What every pass of one frame needs to know about the camera and the light.
struct FrameView {
    FrameView(const Camera& camera, const Light* light, const PostProcessProfile& profile);

    bool Sees(Vector3 centre, float radius) const;
    /// How tall something at that place is on the screen; 0 behind the camera.
    float PixelsHigh(Vector3 centre, float height) const;

    Matrix WorldToClip;
    Vector3 Eye, Right, Up;
    Sunlight Sun;
    PostProcessProfile Profile;

private:
    std::array<Vector4, 4> _sides;
};

/// A colour without its alpha.
inline Vector3 Rgb(Color color) {
    return color.ToVector();
}

inline Vector4 Premultiplied(Color color) {
    return {Rgb(color) * color.A, color.A};
}

} // namespace Vornhal
