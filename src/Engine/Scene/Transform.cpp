/*
 * Converts between local and world space, and rebuilds a world matrix only when it is read after a
 * change here or above.
 */
#include "Engine/Scene/Transform.h"

#include <utility>

namespace Vornhal {

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

// Asking for the parent's version brings its matrix up to date first, so `_parent->_world` can be
// used directly below. If the parent's version went from 4 to 5 while 4 is remembered here, this
// matrix is rebuilt and its own version rises, which its children notice in turn.
const Matrix& Transform::WorldMatrix() const {
    const std::uint32_t parentVersion = _parent ? _parent->WorldVersion() : 0;
    if (!_isStale && parentVersion == _parentVersion) return _world;

    const glm::mat3 axes = glm::mat3_cast(_rotation);
    const Matrix local(Vector4(axes[0] * _scale.x, 0), Vector4(axes[1] * _scale.y, 0),
                       Vector4(axes[2] * _scale.z, 0), Vector4(_position, 1));
    _world = _parent ? _parent->_world * local : local;
    _parentVersion = parentVersion;
    _isStale = false;
    ++_version;
    return _world;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // A space that is scaled to nothing has only one point.
    if (glm::determinant(glm::mat3(WorldMatrix())) == 0) return Vector3(0);
    return glm::inverse(_world) * Vector4(world, 1);
}

} // namespace Vornhal
