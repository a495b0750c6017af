// The three passes of a blur: REDUCE, then VERTICAL and HORIZONTAL in turn.

#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D uPicture;
// (spread, -spread, 0, 0), in pixels of the picture.
uniform vec4 _Parameter;

vec4 tap(vec2 pixels) {
    return texture(uPicture, vUv + pixels / vec2(textureSize(uPicture, 0)));
}

void main() {
#if defined(REDUCE)
    fColor = 0.25 * (tap(_Parameter.xx) + tap(_Parameter.xy) + tap(_Parameter.yx) + tap(_Parameter.yy));
#else
#ifdef VERTICAL
    vec2 stride = _Parameter.zx;
#else
    vec2 stride = _Parameter.xz;
#endif
    fColor = 0.324 * tap(vec2(0.0)) + 0.232 * (tap(stride) + tap(-stride)) +
             0.0855 * (tap(2.0 * stride) + tap(-2.0 * stride)) +
             0.0205 * (tap(3.0 * stride) + tap(-3.0 * stride));
#endif
}
#endif
