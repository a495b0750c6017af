#pragma once

#include "Engine/Animation/Rig.h"
#include "Engine/Core/Runtime.h"

namespace Vornhal {

/// Base of the components that play clips on the objects below them. While enabled it is advanced
/// in each frame's animation phase; disabled, it holds its pose.
class Animated : public Component {
public:
    static void Describe(Type<Animated>& type);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void OnEnable() override;
    void OnDisable() override { _frames.Dispose(); }

    virtual void Advance(float seconds) = 0;
    Rig& GetRig();

private:
    float _speed = 1;
    std::optional<Rig> _rig;
    Subscription _frames;
};

} // namespace Vornhal
