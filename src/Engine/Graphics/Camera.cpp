/*
 * Converts points between the world, clip space and screen pixels, using the owner's position and
 * rotation but not its scale. `PixelSlope` serves both directions between world and screen, which
 * keeps them in step. The screen size is read afresh on each call, so a resize needs no update.
 */
#include "Engine/Graphics/Camera.h"

#include <glm/gtx/transform.hpp>

namespace Vornhal {
namespace {

Vector2 ScreenSize() {
    return Runtime::Current().ScreenSize.Value();
}

} // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::_fieldOfView)
        .Field("nearPlane", &Camera::_nearPlane)
        .Field("farPlane", &Camera::_farPlane)
        .Field("background", &Camera::_background);
}

Matrix Camera::WorldToClip() const {
    const float aspect = ScreenSize().x / ScreenSize().y;
    return glm::perspective(glm::radians(_fieldOfView), aspect, _nearPlane, _farPlane) *
           glm::mat4_cast(glm::inverse(Owner().Rotation())) * glm::translate(-Owner().Position());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 seen = glm::inverse(Owner().Rotation()) * (world - Owner().Position());
    // At depth 0 there is nothing to divide by, so the point lands mid-screen. With a slope of
    // 0.002, a point 10 ahead and 1 to the side is 1 / 0.02 = 50 pixels off centre.
    const Vector2 offCentre = seen.z == 0 ? Vector2(0) : Vector2(seen) / (seen.z * PixelSlope());
    return {ScreenSize() / 2.f + offCentre, seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // Left at z 1 and not normalised, because `screen.z` is a depth and not a distance along the
    // ray.
    const Vector3 direction((Vector2(screen) - ScreenSize() / 2.f) * PixelSlope(), 1);
    return Owner().Position() + Owner().Rotation() * direction * screen.z;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 eye = Owner().Position();
    return {eye, glm::normalize(ScreenToWorldPoint({screen, _farPlane}) - eye)};
}

void Camera::SetTarget(std::shared_ptr<const RenderTexture> target,
                       std::optional<BlurSettings> blur) {
    _target = std::move(target);
    _targetBlur = blur;
}

float Camera::PixelSlope() const {
    return 2 * std::tan(glm::radians(_fieldOfView) / 2) / ScreenSize().y;
}

} // namespace Vornhal
