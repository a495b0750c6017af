#pragma once

#include "Engine/Meshes/Dice.h"
#include "Engine/Meshes/Mesh.h"
#include "Engine/Meshes/Solid.h"

namespace Vornhal {

/// Gathers painted solids into one mesh.
class MeshWriter {
public:
    struct Finish {
        Color Paint;
        float Glow = 0;
        /// How much lighter or darker each face may be.
        float Variety = 0;
        /// As in `Mesh::Vertex`.
        std::uint8_t Bone = 0, Slot = 0;
    };

    /// Scenery that is only seen from above does without the faces that look straight down.
    explicit MeshWriter(bool keepsUndersides) : _keepsUndersides(keepsUndersides) {}

    void Add(const Solid& solid, const Finish& finish, Dice& dice);

    /// What a vertex calls that bone or slot, which is added if it is new. Zero once there are
    /// too many.
    std::uint8_t BoneNumber(const std::string& name);
    std::uint8_t SlotNumber(const Mesh::Slot& slot);

    Mesh Take();

private:
    bool _keepsUndersides;
    Mesh _mesh;
    std::vector<std::uint32_t> _seeThrough;
};

} // namespace Vornhal
