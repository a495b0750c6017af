#pragma once

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Sea.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Rendering/FlatPass.h"
#include "Engine/Rendering/FrameView.h"
#include "Engine/Rendering/PosedMesh.h"

namespace Vornhal {

/// Turns everything in the world that is not a mesh into flat triangles for one view.
class Billboards {
public:
    Billboards();

    /// A dome round the eye, from the horizon up.
    static FlatList SkyDome(const FrameView& view, const Sky& sky, float radius);

    /// Blob shadows, then particles, lines and sprites: all that the world may hide.
    FlatList InWorld(const FrameView& view, std::span<const PosedMesh> meshes) const;
    static FlatList OnTop(const FrameView& view);

private:
    void AddBlobShadow(FlatList& list, const PosedMesh& mesh) const;
    void AddParticles(FlatList& list, const FrameView& view, const ParticleSystem& system) const;

    std::shared_ptr<const Bitmap> _disc;
    std::shared_ptr<const Bitmap> _softDisc;
};

} // namespace Vornhal
