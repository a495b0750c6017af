// A model as the sun sees it: depths only.

#ifdef VERTEX
#include "pose.glsl"

uniform mat4 uWorldToClip;

void main() {
    gl_Position = uWorldToClip * vec4(vec4(aPosition, 1.0) * pose(), 1.0);
}
#else
void main() {}
#endif
