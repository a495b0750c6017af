#pragma once

#include "Engine/Graphics/Listed.h"

namespace Vornhal {

/// The settings of one device's drawing that belong to no scene: `Use<RenderSettings>()`.
struct RenderSettings {
    /// Shadows fade out towards this distance from the camera.
    float ShadowDistance = 400;
};

/// The light of one frame. Left as it is, it is a plain noon.
struct Sunlight {
    Vector3 ToSun = Math::UP;
    Vector3 Direct{0.5f, 0.42f, 0.28f};
    Vector3 FromSky{0.59f, 0.66f, 0.79f};
    Vector3 FromGround{0.76f, 0.74f, 0.76f};
    /// Tints what the sun does not light directly: the sky, the sea and particles.
    Vector3 Daylight{1};
    Vector3 ShadowCentre{0};
    float ShadowRadius = 1;
};

/// The sun, shining along its object's z axis. White at intensity 1 is a warm summer's day; other
/// values take the sky and the sea with them, down to a blue night.
class Light final : public Listed<Light> {
public:
    static void Describe(Type<Light>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    Sunlight GetSunlight() const;

private:
    Color _color;
    float _intensity = 1;
    /// Things within this distance of the object cast shadows.
    float _shadowRadius = 50;
};

} // namespace Vornhal
