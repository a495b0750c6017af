#pragma once

#include "Engine/Core/Math.h"

namespace Vornhal {

/// A point of the ground plane, lifted to a height.
inline Vector3 ToVector3XZ(Vector2 point, float y = 0) {
    return {point.x, y, point.y};
}

inline Vector2 ToVector2XZ(Vector3 position) {
    return {position.x, position.z};
}

/// Carries a value from one range over to another, without clamping it.
inline float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

} // namespace Vornhal
