#pragma once

// World space is left-handed: x right, y up, z forward. Angles are in degrees.

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Vornhal {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

struct Ray {
    Vector3 Origin;
    Vector3 Direction; ///< Of length 1.

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

namespace Math {

inline constexpr float PI = 3.14159265358979f;
inline constexpr Vector3 RIGHT{1, 0, 0};
inline constexpr Vector3 UP{0, 1, 0};
inline constexpr Vector3 FORWARD{0, 0, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// `t` is kept within 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, within 0..1.
float InverseLerp(float from, float to, float value);

/// Equal but for the last few bits.
bool Approximately(float a, float b);

/// To the nearest integer; an exact half goes to the even one.
int RoundToInt(float value);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);

/// The shorter turn between two headings, within -180..180.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

/// Of length 1, or zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);

/// The inverse of `Euler`, each angle within 0..360.
Vector3 EulerAngles(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// The rotation that faces along `forward`; none for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = UP);

float Angle(Quaternion a, Quaternion b);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// Smooth noise within 0..1, the same on every device.
float PerlinNoise(float x, float y);

} // namespace Math
} // namespace Vornhal
