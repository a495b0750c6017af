/*
 * Fetches a model on first use and supplies what drawing it takes: its mesh, a matrix for each
 * bone and a material for each slot. The mesh and joints are caches that `SetModel` empties, so a
 * new model takes effect at the next request. Materials set on the renderer are kept across that
 * change.
 */
#include "Engine/Graphics/MeshRenderer.h"

#include <glm/gtx/transform.hpp>

#include "Engine/Meshes/ModelLibrary.h"

namespace Vornhal {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("model", &MeshRenderer::_model)
        .Field("tint", &MeshRenderer::_tint)
        .Field("materials", &MeshRenderer::_materials)
        .Field("castsShadow", &MeshRenderer::_castsShadow)
        .Field("blobShadow", &MeshRenderer::_blobShadow);
}

void MeshRenderer::SetModel(std::string name) {
    _model.Text = std::move(name);
    _mesh.reset();
    _joints.clear();
}

const std::shared_ptr<const Mesh>& MeshRenderer::GetMesh() {
    if (!_mesh) {
        // Stored before the lookup, so that if the lookup throws, the empty mesh stays and later
        // calls do not try again.
        _mesh = std::make_shared<const Mesh>();
        if (!_model.Text.empty()) _mesh = Use<ModelLibrary>().GetMesh(_model.Text);
    }
    return _mesh;
}

std::vector<Triangle> MeshRenderer::WorldTriangles() {
    const Mesh& mesh = *GetMesh();
    const Matrix& toWorld = Owner().WorldMatrix();
    std::vector<Triangle> triangles(mesh.Indices.size() / 3);
    for (std::size_t i = 0; i < mesh.Indices.size(); ++i) {
        // Index 7, for example, is corner 1 of triangle 2.
        triangles[i / 3][i % 3] = toWorld * Vector4(mesh.Vertices[mesh.Indices[i]].Position, 1);
    }
    return triangles;
}

std::vector<Matrix> MeshRenderer::Pose() {
    const std::vector<std::string>& bones = GetMesh()->Bones;
    if (_joints.size() != bones.size()) {
        _joints.resize(bones.size());
        const Skeleton* skeleton = Owner().GetComponentInParent<Skeleton>();
        for (std::size_t i = 0; skeleton && i < bones.size(); ++i) {
            const Skeleton::Joint* joint = skeleton->FindJoint(bones[i]);
            if (!joint)
                throw DataError(fmt::format("The model {} needs a bone {}", Model(), bones[i]));
            _joints[i] = *joint;
        }
    }

    // Element 0 is the object's own matrix, and each bone has the same one until a joint with an
    // object replaces it.
    std::vector<Matrix> pose(1 + _joints.size(), Owner().WorldMatrix());
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        const auto& [object, pivot] = _joints[i];
        // Vertices are first shifted so that the joint's pivot lies at the origin, about which the
        // object then turns them.
        if (object) pose[1 + i] = glm::translate(object->WorldMatrix(), -pivot);
    }
    return pose;
}

Material MeshRenderer::GetMaterial(int slot) {
    const auto own = _materials.find(slot);
    if (own != _materials.end()) return own->second;
    if (slot < 0 || slot >= std::ssize(GetMesh()->Slots)) {
        throw DataError(fmt::format("The model {} has no slot {}", Model(), slot));
    }
    return _mesh->Slots[slot].Default;
}

} // namespace Vornhal
