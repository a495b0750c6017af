#pragma once

#include "Engine/Platform/OffscreenWindow.h"
#include "playtest/Device.h"

namespace Vornhal::Playtest {

/// Saves a picture of one device whenever it has settled on a new screen, and several of each
/// story. It logs whatever is wrong with the layout in them.
class Photographer {
public:
    Photographer(Device& device, std::filesystem::path folder);

    /// Called every frame.
    void Look(float delta);

private:
    /// The scenes that are loaded, and the controls that can be pressed.
    std::string Describe();
    void Shoot();

    Device& _device;
    OffscreenWindow _window;
    std::filesystem::path _folder;
    std::string _lastSight;
    std::map<std::string, int> _shotsBySight;
    float _untilNextLook = 0;
    float _sinceLastShot = 0;
    int _count = 0;
};

} // namespace Vornhal::Playtest
