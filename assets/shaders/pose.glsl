// Puts a mesh's vertex into the world. Each bone is three rows of a matrix; bone 0 is the object.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
// Bone, slot and glow.
layout(location = 3) in vec3 aTraits;

#ifdef JOINTED
uniform vec4 uBones[75];
#define FIRST_ROW (3 * int(aTraits.x))
#else
uniform vec4 uBones[3];
#define FIRST_ROW 0
#endif

// Multiplies a row vector.
mat3x4 pose() {
    int row = FIRST_ROW;
    return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
}
