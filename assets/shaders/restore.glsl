// Wipes moving shadows off the shadow map by copying patches of the still one over it.

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;

void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
#else
uniform highp sampler2D uStill;

void main() {
    gl_FragDepth = texelFetch(uStill, ivec2(gl_FragCoord.xy), 0).r;
}
#endif
