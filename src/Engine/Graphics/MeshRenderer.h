#pragma once

#include "Engine/Graphics/Listed.h"
#include "Engine/Graphics/Skeleton.h"
#include "Engine/Meshes/ISurface.h"

namespace Vornhal {

/// Shows a model in one draw call. Its shapes that name a bone follow the nearest `Skeleton` on or
/// above its object. The mesh is built when it is first drawn or asked for.
class MeshRenderer final : public Listed<MeshRenderer, Renderer>, public ISurface {
public:
    static void Describe(Type<MeshRenderer>& type);

    const std::string& Model() const { return _model.Text; }
    void SetModel(std::string name);
    /// A model with a mistake throws the first time, and is empty from then on.
    const std::shared_ptr<const Mesh>& GetMesh();

    /// At rest, whether or not it is shown.
    std::vector<Triangle> WorldTriangles() override;

    /// From the model's space to the world: first for the object, then for each bone of the mesh.
    std::vector<Matrix> Pose();

    /// Slots count from 0, in the order of the model file's `slots`.
    Material GetMaterial(int slot);
    void SetMaterial(int slot, Material material) { _materials[slot] = material; }
    /// Back to the model's own.
    void ResetMaterial(int slot) { _materials.erase(slot); }

    /// Multiplies every colour; with less than full alpha the model fades.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    bool CastsShadow() const { return _castsShadow; }
    /// The radius of the soft disc that stands in for its shadow at basic quality; 0 for none.
    float BlobShadow() const { return _blobShadow; }

private:
    ModelName _model;
    Color _tint;
    std::map<int, Material> _materials;
    bool _castsShadow = true;
    float _blobShadow = 0;

    std::shared_ptr<const Mesh> _mesh;
    /// One for each bone of the mesh, once they have been looked up.
    std::vector<Skeleton::Joint> _joints;
};

} // namespace Vornhal
