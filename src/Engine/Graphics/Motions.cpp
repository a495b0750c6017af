#include "Engine/Graphics/Motions.h"

#include "Engine/Core/Time.h"

namespace Vornhal {

void Spin::Describe(Type<Spin>& type) {
    type.Required("speed", &Spin::_speed);
}

void Spin::Update() {
    Owner().SetLocalRotation(
        glm::normalize(Owner().LocalRotation() * Math::Euler(_speed * Time::Delta())));
}

void Sway::Describe(Type<Sway>& type) {
    type.Field("shift", &Sway::_shift).Field("turn", &Sway::_turn).Field("period", &Sway::_period);
}

void Sway::Start() {
    _restPosition = Owner().LocalPosition();
    _restRotation = Owner().LocalRotation();
}

void Sway::Update() {
    // Things in different places are out of step, and each turns a quarter swing behind its shift.
    const float phase = 2 * Math::PI * Time::Now() / _period + _restPosition.x + _restPosition.z;
    Owner().SetLocalPosition(_restPosition + _shift * std::sin(phase));
    Owner().SetLocalRotation(_restRotation * Math::Euler(_turn * std::cos(phase)));
}

} // namespace Vornhal
