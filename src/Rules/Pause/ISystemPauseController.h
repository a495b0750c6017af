#pragma once

namespace Vornhal::Pause {

/// Hears when the operating system suspends this device's game, and when it brings it back.
class ISystemPauseController {
public:
    virtual ~ISystemPauseController() = default;
    virtual void OnSystemPause(bool isPaused) = 0;
};

} // namespace Vornhal::Pause
