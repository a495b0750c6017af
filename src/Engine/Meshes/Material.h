#pragma once

#include "Engine/Core/Color.h"

namespace Vornhal {

template <class T>
class Type;

/// How a surface looks. Each renderer holds its own copy, so changing one changes no other.
struct Material {
    Color Tint{1, 1, 1, 1};
    /// From 0, lit by the sun, to 1, shining by itself.
    float Glow = 0;

    static void Describe(Type<Material>& type);
    bool operator==(const Material&) const = default;
};

} // namespace Vornhal
