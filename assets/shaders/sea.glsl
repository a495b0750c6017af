// A faceted sea that turns shallow and foams with its distance from the shore.

#include "sunlight.glsl"

uniform float uTime;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;

uniform mat4 uWorldToClip;
uniform vec3 uCentre;
uniform float uShoreMapSize;
uniform float uHorizonDistance;
uniform float uWaveHeight;

// Where to look in the shore map, a wobble for the foam, and how far into the haze this lies.
out vec4 vWater;
flat out float vGlint;

void main() {
    vec2 p = aPosition;
    float haze = smoothstep(0.12 * uHorizonDistance, uHorizonDistance, distance(uCentre.xz + p, uEye.xz));
    float swell = sin(0.31 * p.x + 0.17 * p.y + 0.9 * uTime) + sin(0.37 * p.y - 0.13 * p.x + 0.7 * uTime);
    float own = fract(sin(dot(p, vec2(12.9898, 78.233))) * 437.585);
    vec3 position = uCentre + vec3(p.x, 0.5 * swell * uWaveHeight, p.y);

    float calm = smoothstep(0.06, 0.11, max(abs(p.x), abs(p.y)) / uHorizonDistance);
    vGlint = (0.007 * swell + 0.016 * sin(6.283 * own + (0.5 + own) * uTime)) * (1.0 - calm);
    vWater = vec4(p / uShoreMapSize + 0.5, sin(6.283 * own + 0.6 * uTime), haze);
    prepareShadow(position, vec3(0.0, 1.0, 0.0));
    gl_Position = uWorldToClip * vec4(position, 1.0);
}
#else
// The distance to the shore, as a share of the width of the shallows.
uniform sampler2D uShore;
uniform vec3 uShallow;
uniform vec3 uDeep;
uniform vec3 uFoam;
uniform vec3 uHorizon;

in vec4 vWater;
flat in float vGlint;

out vec4 fColor;

void main() {
    float shore = texture(uShore, vWater.xy).r;
    vec3 color = mix(uShallow, uDeep, shore * (2.0 - shore)) + vGlint;

    float wobbled = shore + 0.018 * vWater.z;
    float rim = clamp((0.055 - wobbled) * 120.0, 0.0, 1.0);
    float crest = abs(fract(wobbled * 7.0 + 0.12 * uTime) - 0.5);
    float breaker = clamp((0.17 - 0.55 * shore + 0.04 * vWater.z - crest) * 22.0, 0.0, 0.55);
    color = mix(color, uFoam, max(rim, breaker));

    color *= mix(vec3(0.74, 0.82, 0.9), vec3(1.0), sunlight());
    fColor = vec4(mix(color, uHorizon, vWater.w), 1.0);
}
#endif
