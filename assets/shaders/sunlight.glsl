// The sun's shadow, for every surface that receives one.

#ifdef VERTEX
uniform mat4 uWorldToShadow;
uniform vec3 uEye;
uniform float uShadowDistance;
// Looking a little above the surface keeps it out of its own shadow.
uniform float uShadowLift;

// Where to look in the shadow map, and how much what is found there counts.
out vec4 vShadow;

void prepareShadow(vec3 position, vec3 normal) {
    vec3 spot = (uWorldToShadow * vec4(position + normal * uShadowLift, 1.0)).xyz;
    float strength = clamp(5.0 - 5.0 * distance(position, uEye) / uShadowDistance, 0.0, 1.0);
    vShadow = vec4(spot.xy, min(spot.z, 1.0), strength);
}
#else
uniform highp sampler2DShadow uShadowMap;

in vec4 vShadow;

// From 0 in full shadow to 1 in the sun.
float sunlight() {
    return mix(1.0, texture(uShadowMap, vShadow.xyz), vShadow.w);
}
#endif
