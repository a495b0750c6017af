// Flat-shaded models. Each face is lit once, in the vertex stage; a pixel only asks for its shadow.

#include "sunlight.glsl"

#ifdef VERTEX
#include "pose.glsl"

uniform mat4 uWorldToClip;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uDaylight;
uniform vec4 uTint;
// Colour and glow. Slot 0 is for the faces that have none.
uniform vec4 uSlots[8];

flat out vec4 vInShade;
flat out vec3 vFromSun;

void main() {
    mat3x4 toWorld = pose();
    vec3 position = vec4(aPosition, 1.0) * toWorld;
    vec3 normal = normalize(vec4(aNormal, 0.0) * toWorld);
#ifdef JOINTED
    vec4 slot = uSlots[int(aTraits.y)];
#else
    vec4 slot = vec4(1.0, 1.0, 1.0, 0.0);
#endif
    vec4 color = aColor * uTint;
    vec3 paint = color.rgb * slot.rgb * color.a;
    float glow = max(aTraits.z / 255.0, slot.a);

    float facing = dot(normal, uToSun);
    // The side away from the sun still shows its facets.
    vec3 ambient = mix(uGroundLight, uSkyLight, 0.5 + 0.5 * normal.y) * (1.0 + 0.1 * min(facing, 0.0));
    float sun = max(facing, 0.0);
    // A little glow only evens out the shading, and fades with the day; a full one is a lamp.
    // The eighth power by squaring: a software rasteriser spends far longer on pow().
    float glow2 = glow * glow;
    float glow4 = glow2 * glow2;
    vec3 shine = mix(uDaylight, vec3(1.0), glow4 * glow4);
    vInShade = vec4(paint * mix(ambient, shine, glow), color.a);
    vFromSun = paint * uSunColor * sun * (1.45 - 0.45 * sun) * (1.0 - glow);

    prepareShadow(position, normal);
    gl_Position = uWorldToClip * vec4(position, 1.0);
}
#else
flat in vec4 vInShade;
flat in vec3 vFromSun;

out vec4 fColor;

void main() {
    fColor = vec4(vInShade.rgb + vFromSun * sunlight(), vInShade.a);
}
#endif
