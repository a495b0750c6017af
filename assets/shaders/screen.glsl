// The vertex stage of a pass that covers its whole target.

#ifdef VERTEX
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(2.0 * vUv - 1.0, 0.0, 1.0);
}
#else
in vec2 vUv;

out vec4 fColor;
#endif
