#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vornhal::Cameras {

/// A position and a rotation within the parent's space.
struct CameraTransform {
    Vector3 Position;
    Quaternion Rotation;
};

/// One pose of the whole rig: the camera's, the pivot's and the root's.
using CameraTransformProfile = std::array<CameraTransform, 3>;

/// The camera, its parent the pivot, and above that the root: the point that is looked at.
class CameraRig {
public:
    explicit CameraRig(SceneObject& camera)
        : _parts{&camera, camera.Parent(), camera.Parent()->Parent()} {}

    SceneObject& Pivot() const { return *_parts[1]; }
    SceneObject& Root() const { return *_parts[2]; }

    CameraTransformProfile Capture() const;
    void Apply(const CameraTransformProfile& profile) const;
    void Blend(const CameraTransformProfile& from, const CameraTransformProfile& to, float t) const;

private:
    std::array<Ref<SceneObject>, 3> _parts;
};

} // namespace Vornhal::Cameras
