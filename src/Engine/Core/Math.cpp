/*
 * Implements the scalar, vector and rotation helpers over glm, taking degrees and converting to
 * radians inside. Vectors too short to have a direction become zero in one shared helper, and the
 * rotation code tests for that zero.
 */
#include "Engine/Core/Math.h"

#include <cmath>
#include <limits>

#include <glm/gtc/noise.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace Vornhal::Math {
namespace {

constexpr float TINY_LENGTH = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > TINY_LENGTH ? vector / length : Vector(0);
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 near 1000. The tiny floor lets two
    // zeros pass the strict comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                      8 * std::numeric_limits<float>::denorm_min());
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float Repeat(float value, float length) {
    // `floor` rounds down, so negative values wrap upwards: -30 with length 360 gives 330. The
    // clamp catches rounding at the ends.
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10: -340 + 180 = -160, which wraps to 200, and less 180 is a turn of 20.
    return Repeat(to - from + 180, 360) - 180;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vector3 EulerAngles(Quaternion rotation) {
    Vector3 radians;
    // The YXZ order must match the product in `Euler`. Extracted angles can be negative, so the
    // next line turns -90 into 270.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
    return glm::mod(glm::degrees(radians) + 360.f, 360.f);
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {1, 0, 0, 0};
    Vector3 x = Normalized(glm::cross(up, z));
    // Reached when `up` is parallel to `z` or zero. The substitute only has to differ in direction
    // from `z`; it need not be perpendicular, since the last line derives the final x axis from y
    // and z.
    if (x == Vector3(0)) x = std::abs(z.x) < 0.9f ? RIGHT : FORWARD;
    const Vector3 y = glm::normalize(glm::cross(z, x));
    return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

float Angle(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence `abs`. Rounding can push the
    // cosine above 1, where `acos` gives NaN, so angles below about 0.16 degrees count as 0.
    const float cosine = std::abs(glm::dot(a, b));
    return cosine > 1 - 1e-6f ? 0 : glm::degrees(2 * std::acos(cosine));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With a step of 0 or more, the division is reached only for a positive angle. A 90 degree
    // turn with a step of 30 slerps by a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vector2(x, y)));
}

} // namespace Vornhal::Math
