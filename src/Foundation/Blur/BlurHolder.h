#pragma once

#include "Engine/Graphics/Camera.h"

namespace Vornhal {

class CameraBlur;

/// Whom the whole application asks for a blurred still of the world, and where that still is kept.
class BlurHolder {
public:
    /// Captures the current frame. Does nothing until a `CameraBlur` has been enabled.
    void Blur();

    /// Shows the last capture.
    const std::shared_ptr<const RenderTexture>& Texture() const { return _texture; }

private:
    friend class CameraBlur;

    Ref<CameraBlur> _provider;
    std::shared_ptr<const RenderTexture> _texture = std::make_shared<RenderTexture>();
};

/// Lets the camera beside it serve the holder. The one that was enabled last does.
class CameraBlur final : public Component {
public:
    static void Describe(Type<CameraBlur>& type);

    void Blur();

private:
    void Init(BlurHolder& holder) { _holder = &holder; }
    void OnEnable() override { _holder->_provider = this; }
    Routine Capture();

    Asset<BlurSettings> _settings;
    BlurHolder* _holder = nullptr;
};

} // namespace Vornhal
