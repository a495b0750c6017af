#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

/// Turns its object for ever: sails, gears, and the hub round which clouds drift.
class Spin final : public Component {
public:
    static void Describe(Type<Spin>& type);

private:
    void Update() override;

    /// Degrees a second about each of its own axes.
    Vector3 _speed{0};
};

/// Rocks its object to and fro about where it started: boats, flags and balloons.
class Sway final : public Component {
public:
    static void Describe(Type<Sway>& type);

private:
    void Start() override;
    void Update() override;

    Vector3 _shift{0};
    Vector3 _turn{0};
    float _period = 4;

    Vector3 _restPosition;
    Quaternion _restRotation;
};

} // namespace Vornhal
