#pragma once

#include <memory>
#include <optional>

#include "Engine/Graphics/Listed.h"
#include "Engine/Graphics/PostProcessing.h"
#include "Engine/Graphics/RenderTexture.h"

namespace Vornhal {

/// A perspective view along its object's z axis. The screen shows `Camera::Current()`. Screen
/// positions are pixels from the bottom left; none of the conversions needs a GPU.
class Camera final : public Listed<Camera> {
public:
    static void Describe(Type<Camera>& type);

    /// From the bottom of the screen to its top, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearPlane() const { return _nearPlane; }
    float FarPlane() const { return _farPlane; }
    /// Shows where there is no sky.
    Color Background() const { return _background; }

    Matrix WorldToClip() const;

    /// z is the distance ahead of the camera, and negative behind it.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The inverse of `WorldToScreenPoint`.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Whether post-processing may read the picture's depths.
    bool HasDepthTexture() const { return _hasDepthTexture; }
    void SetDepthTexture(bool isWanted) { _hasDepthTexture = isWanted; }

    /// While there is a target, each picture is also drawn into it, blurred if `blur` says how.
    void SetTarget(std::shared_ptr<const RenderTexture> target,
                   std::optional<BlurSettings> blur = {});
    const std::shared_ptr<const RenderTexture>& Target() const { return _target; }
    const std::optional<BlurSettings>& TargetBlur() const { return _targetBlur; }

private:
    /// How far one pixel reaches sideways, one unit ahead.
    float PixelSlope() const;

    float _fieldOfView = 35;
    float _nearPlane = 1;
    float _farPlane = 1500;
    Color _background = Color::BLACK;
    bool _hasDepthTexture = false;
    std::shared_ptr<const RenderTexture> _target;
    std::optional<BlurSettings> _targetBlur;
};

/// Switches on the depth texture of the camera beside it.
class EnableDepthTexture final : public Component {
    void Start() override { Owner().RequireComponent<Camera>().SetDepthTexture(true); }
};

} // namespace Vornhal
