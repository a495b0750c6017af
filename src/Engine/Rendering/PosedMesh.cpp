/*
 * Captures a renderer's pose for one frame as packed matrix rows for the shader, and grows a
 * bounding sphere for culling and shadows.
 */
#include "Engine/Rendering/PosedMesh.h"

namespace Vornhal {

PosedMesh::PosedMesh(MeshRenderer& renderer, GpuCache& cache)
    : Source(&renderer),
      Shape(renderer.GetMesh().get()),
      Geometry(&cache.GeometryOf(renderer.GetMesh())) {
    const std::vector<Matrix> pose = renderer.Pose();
    BoneRows.reserve(3 * pose.size());
    const Vector4 centre(Shape->Centre, 1);
    // The first matrix is the object's own, so the pose must not be empty.
    Centre = pose.front() * centre;
    for (const Matrix& bone : pose) {
        const Matrix rows = glm::transpose(bone);
        BoneRows.insert(BoneRows.end(), {rows[0], rows[1], rows[2]});

        const float scale =
            std::max({glm::length(bone[0]), glm::length(bone[1]), glm::length(bone[2])});
        // The shape's whole sphere is carried along by each matrix, at its largest axis scale, so
        // the result may be too large but still covers stretched limbs.
        Radius =
            std::max(Radius, glm::distance(Vector3(bone * centre), Centre) + Shape->Radius * scale);
    }
}

} // namespace Vornhal
