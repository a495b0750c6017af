#pragma once

#include "playtest/Photographer.h"

namespace Vornhal::Playtest {

/// Finds what is wrong with the layout on a device. With VORNHAL_LAYOUT_SHOTS naming a folder, it
/// also keeps a picture of each screen of one device that it judges there, in a folder for each
/// test. (A device that begins to draw in the middle of a scene would show no blurred backdrop.)
class LayoutInspector {
public:
    /// Whether pictures are kept, so that the devices must draw as a player sees them.
    static bool KeepsPictures();

    /// For the test that runs now.
    explicit LayoutInspector(Device& pictured);

    /// What is wrong with what the device shows now, which is called `screen`.
    std::vector<std::string> Faults(Device& device, std::string_view screen);

private:
    Device& _pictured;
    std::optional<Photographer> _photographer;
    int _count = 0;
};

} // namespace Vornhal::Playtest
