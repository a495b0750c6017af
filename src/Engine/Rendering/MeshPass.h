#pragma once

#include "Engine/Rendering/ShadowMap.h"

namespace Vornhal {

/// Draws the faces that hide what is behind them, nearest meshes first.
void DrawOpaqueMeshes(const FrameView& view, const ShadowMap& shadows,
                      std::span<const PosedMesh> meshes);

/// Blends in the faces that can be seen through, farthest meshes first.
void DrawSeeThroughMeshes(const FrameView& view, const ShadowMap& shadows,
                          std::span<const PosedMesh> meshes);

} // namespace Vornhal
