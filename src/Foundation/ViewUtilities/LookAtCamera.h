#pragma once

#include "Engine/Graphics/Camera.h"
#include "Foundation/Loop/LoopManager.h"

namespace Vornhal {

/// Keeps its object turned towards the main camera.
class LookAtCamera final : public Component {
public:
    static void Describe(Type<LookAtCamera>& type);

    void Enable();
    void Disable() { _updates.Dispose(); }

private:
    /// Either may be missing where the object is only shown, as in a preview.
    void Construct(UpdateLoopManager* loop, Camera* mainCamera);
    void Start() override;
    void OnDestroy() override { Disable(); }
    void Turn();

    Quaternion _offsetRotation{1, 0, 0, 0};
    /// Turns about the vertical axis only.
    bool _ignoreYAxis = false;
    bool _enableAtStart = true;

    UpdateLoopManager* _loop = nullptr;
    Ref<Camera> _camera;
    Subscription _updates;
};

} // namespace Vornhal
