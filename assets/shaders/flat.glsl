// Unlit, tinted, textured triangles: the interface, sprites, lines, particles and the sky.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;

uniform mat4 uToClip;
// Bitmaps store their top row first.
uniform int uIsUpsideDown;

out vec2 vUv;
out vec4 vTint;

void main() {
    vUv = vec2(aUv.x, uIsUpsideDown == 1 ? 1.0 - aUv.y : aUv.y);
    vTint = aTint;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
#else
uniform sampler2D uPicture;

in vec2 vUv;
in vec4 vTint;

out vec4 fColor;

void main() {
#ifdef TEXTURED
    fColor = vTint * texture(uPicture, vUv);
#else
    fColor = vTint;
#endif
}
#endif
