/*
 * Holds a local position, rotation and scale, and caches the world matrix built from them and the
 * parent's. A setter only marks the cache stale; the next read rebuilds it. Children are not told
 * of a change: reading a world matrix compares the parent's version with the one remembered, and
 * so climbs the chain to the root.
 */
#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Vornhal {

/// A position, rotation and scale within a parent's space. World values are worked out on demand.
class Transform {
public:
    Vector3 LocalPosition() const { return _position; }
    Quaternion LocalRotation() const { return _rotation; }
    Vector3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vector3 position) { Change(_position, position); }
    void SetLocalRotation(Quaternion rotation) { Change(_rotation, rotation); }
    void SetLocalScale(Vector3 scale) { Change(_scale, scale); }

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void LookAt(Vector3 target) { SetRotation(Math::LookRotation(target - Position())); }

    Vector3 Right() const { return Rotation() * Math::RIGHT; }
    Vector3 Up() const { return Rotation() * Math::UP; }
    Vector3 Forward() const { return Rotation() * Math::FORWARD; }

    const Matrix& WorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Differs from its last value whenever the world matrix may have changed since.
    std::uint32_t WorldVersion() const {
        // Called first, since the refresh is what raises `_version`.
        WorldMatrix();
        return _version;
    }

protected:
    Transform() = default;
    ~Transform() = default;

    // The parent is not owned, so it must outlive the link.
    void SetParentSpace(const Transform* parent) { Change(_parent, parent); }

private:
    template <class T>
    void Change(T& field, const T& value) {
        // Setting an equal value keeps the cache, and with it the version that children compare.
        if (field == value) return;
        field = value;
        _isStale = true;
    }

    const Transform* _parent = nullptr;
    Vector3 _position{0};
    // The identity rotation, with w first.
    Quaternion _rotation{1, 0, 0, 0};
    Vector3 _scale{1};

    // Mutable, because const readers refresh the cache.
    mutable Matrix _world{1};
    mutable std::uint32_t _version = 0;
    mutable std::uint32_t _parentVersion = 0;
    mutable bool _isStale = true;
};

} // namespace Vornhal
