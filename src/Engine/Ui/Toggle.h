#pragma once

#include "Engine/Scene/MethodCall.h"
#include "Engine/Ui/Control.h"

namespace Vornhal {

/// A control that is on or off, and shows one object or another for it.
class Toggle final : public Control {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// Does not raise `ValueChanged`.
    void SetOn(bool isOn);

    /// The player has switched it.
    Event<bool> ValueChanged;

private:
    void Awake() override { SetOn(_isOn); }
    void OnClick(Vector2 position) override;

    bool _isOn = false;
    /// Called once the player has switched it, after `ValueChanged`.
    MethodCall _onChanged;
    Ref<SceneObject> _onLook;
    Ref<SceneObject> _offLook;
};

} // namespace Vornhal
