/*
 * Derives one frame's view data from the camera and answers whether a sphere is within the sides
 * of the view and how tall a thing appears.
 */
#include "Engine/Rendering/FrameView.h"

namespace Vornhal {

FrameView::FrameView(const Camera& camera, const Light* light, const PostProcessProfile& profile)
    : WorldToClip(camera.WorldToClip()),
      Eye(camera.Owner().Position()),
      Right(camera.Owner().Rotation() * Math::RIGHT),
      Up(camera.Owner().Rotation() * Math::UP),
      Sun(light ? light->GetSunlight() : Sunlight()),
      Profile(profile) {
    // A point is inside while -w < x < w, so row 3 plus row 0 gives the left plane. Unit normals
    // make the results distances that compare with a radius.
    const Matrix rows = glm::transpose(WorldToClip);
    _sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (Vector4& side : _sides) side /= glm::length(Vector3(side));
}

bool FrameView::Sees(Vector3 centre, float radius) const {
    return std::ranges::all_of(
        _sides, [&](Vector4 side) { return glm::dot(side, Vector4(centre, 1)) > -radius; });
}

float FrameView::PixelsHigh(Vector3 centre, float height) const {
    const float distance = (WorldToClip * Vector4(centre, 1)).w;
    if (distance <= 0) return 0;
    // Clip space is 2 units high, hence the half: 0.5 on a screen of 1080 gives 270.
    return (WorldToClip * Vector4(Up * height, 0)).y / distance *
           Runtime::Current().ScreenSize.Value().y / 2;
}

} // namespace Vornhal
