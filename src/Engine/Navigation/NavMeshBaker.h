#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"

class dtNavMesh;

namespace Vornhal {

/// Who a navigation mesh is made for. Lengths are in metres.
struct NavMeshSettings {
    float CellSize = 0.25f;
    float AgentRadius = 0.3f;
    float AgentHeight = 1.6f;
    float MaxClimb = 0.45f;
    float MaxSlope = 48;
    /// Ground below this height is under water.
    float SeaLevel = -1000;
};

/// Bakes the largest connected stretch of walkable ground, so that every point of the result can
/// be reached from every other. Both lists hold three corners a triangle. Throws if there is none.
std::shared_ptr<dtNavMesh> BakeNavMesh(const std::vector<Vector3>& ground,
                                       const std::vector<Vector3>& obstacles,
                                       const NavMeshSettings& settings);

} // namespace Vornhal
