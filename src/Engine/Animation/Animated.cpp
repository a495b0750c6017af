#include "Engine/Animation/Animated.h"

namespace Vornhal {

void Animated::Describe(Type<Animated>& type) {
    type.Field("speed", &Animated::_speed);
}

void Animated::OnEnable() {
    _frames = Runtime::Current().On(FramePhase::Animation, [this] {
        try {
            Advance(Time::Delta() * _speed);
        } catch (const DataError&) {
            _frames.Dispose(); // A clip that does not fit is reported once, not every frame.
            throw;
        }
    });
}

Rig& Animated::GetRig() {
    return _rig ? *_rig : _rig.emplace(Owner());
}

} // namespace Vornhal
