#pragma once

#include "Engine/Meshes/ISurface.h"

namespace Vornhal {

/// A unit square lying flat on its object's origin, to build test worlds from.
struct Slab : Component, ISurface {
    std::vector<Triangle> WorldTriangles() override {
        const auto at = [this](float x, float z) {
            return Owner().TransformPoint({x / 2, 0, z / 2});
        };
        return {{at(-1, -1), at(-1, 1), at(1, 1)}, {at(-1, -1), at(1, 1), at(1, -1)}};
    }
};

} // namespace Vornhal
