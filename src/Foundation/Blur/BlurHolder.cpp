#include "Foundation/Blur/BlurHolder.h"

namespace Vornhal {

void BlurHolder::Blur() {
    if (_provider) _provider->Blur();
}

void CameraBlur::Describe(Type<CameraBlur>& type) {
    type.Required("settings", &CameraBlur::_settings).Inject(&CameraBlur::Init);
}

void CameraBlur::Blur() {
    // Not as this component's routine, which would stop halfway if its object were deactivated.
    Vornhal::StartRoutine(Capture());
}

Routine CameraBlur::Capture() {
    Camera& camera = Owner().RequireComponent<Camera>();
    camera.SetTarget(_holder->Texture(), *_settings);
    co_await EndOfFrame();
    camera.SetTarget(nullptr);
}

} // namespace Vornhal
