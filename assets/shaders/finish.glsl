// Post-processing: distance haze, colour grading and a vignette.

#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D uPicture;
uniform float uSaturation;
uniform float uContrast;
uniform float uVignette;

#ifdef HAZE
uniform highp sampler2D uDepths;
// The camera's near and far planes.
uniform vec2 uPlanes;
// The haze's colour, and its share at 100 m.
uniform vec4 uHaze;
#endif

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec3 color = texelFetch(uPicture, pixel, 0).rgb;
#ifdef HAZE
    float depth = texelFetch(uDepths, pixel, 0).r;
    float far = 0.01 * uPlanes.x * uPlanes.y / mix(uPlanes.y, uPlanes.x, depth);
    color = mix(color, uHaze.rgb, uHaze.a * min(far * far, 3.0));
#endif
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, uSaturation);
    color = (color - 0.5) * uContrast + 0.5;
    vec2 offCentre = 2.0 * vUv - 1.0;
    float corner = 0.5 * dot(offCentre, offCentre);
    fColor = vec4(color * (1.0 - uVignette * corner * corner), 1.0);
}
#endif
