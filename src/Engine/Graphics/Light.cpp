/*
 * Turns the light's colour and intensity into the sunlight of a frame by scaling the defaults of
 * `Sunlight`.
 */
#include "Engine/Graphics/Light.h"

namespace Vornhal {
namespace {

constexpr Vector3 NIGHT{0.35f, 0.42f, 0.62f};
/// How far a glaring sun brightens the shade.
constexpr float BRIGHTEST_DAY = 1.15f;

} // namespace

void Light::Describe(Type<Light>& type) {
    type.Field("color", &Light::_color)
        .Field("intensity", &Light::_intensity)
        .Field("shadowRadius", &Light::_shadowRadius);
}

Sunlight Light::GetSunlight() const {
    const Vector3 strength = Vector3(_color.ToVector()) * _intensity;
    // In each channel, strength 0 gives `NIGHT` and 1 gives white; 1.15 overshoots to about 1.1 in
    // red, from 0.35 + 0.65 * 1.15. `Direct` takes the strength unclamped.
    Sunlight sun{.ToSun = -Owner().Forward(),
                 .Daylight = glm::mix(NIGHT, Vector3(1), glm::clamp(strength, 0.f, BRIGHTEST_DAY)),
                 .ShadowCentre = Owner().Position(),
                 .ShadowRadius = _shadowRadius};
    sun.Direct *= strength;
    sun.FromSky *= sun.Daylight;
    sun.FromGround *= sun.Daylight;
    return sun;
}

} // namespace Vornhal
