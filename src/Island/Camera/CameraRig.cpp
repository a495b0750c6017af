/*
 * Reads, writes and mixes poses of the rig's three parts. Capture and Apply walk the parts in the
 * same order, camera, pivot, root, so an index into a profile means the same part in both. Blend
 * works out a whole pose first and then hands it to Apply.
 */
#include "Island/Camera/CameraRig.h"

namespace Vornhal::Cameras {

CameraTransformProfile CameraRig::Capture() const {
    CameraTransformProfile profile;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        profile[i] = {_parts[i]->LocalPosition(), _parts[i]->LocalRotation()};
    }
    return profile;
}

void CameraRig::Apply(const CameraTransformProfile& profile) const {
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        _parts[i]->SetLocalPosition(profile[i].Position);
        _parts[i]->SetLocalRotation(profile[i].Rotation);
    }
}

void CameraRig::Blend(const CameraTransformProfile& from, const CameraTransformProfile& to,
                      float t) const {
    CameraTransformProfile between;
    for (std::size_t i = 0; i < between.size(); ++i) {
        between[i] = {Math::Lerp(from[i].Position, to[i].Position, t),
                      Math::Slerp(from[i].Rotation, to[i].Rotation, t)};
    }
    Apply(between);
}

} // namespace Vornhal::Cameras
