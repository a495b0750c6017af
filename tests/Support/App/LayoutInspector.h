#pragma once

#include "playtest/Photographer.h"

namespace Vornhal::Playtest {

/// Finds what is wrong with the layout on a device. With VORNHAL_LAYOUT_SHOTS naming a folder, it
/// also keeps a picture of each screen that it judges there, in a folder for each test.
class LayoutInspector {
public:
    /// Whether pictures are kept, so that the devices must draw as a player sees them.
    static bool KeepsPictures();

    /// For the test that runs now.
    LayoutInspector();

    /// What is wrong with what the device shows now, which is called `screen`.
    std::vector<std::string> Faults(Device& device, std::string_view screen);

private:
    std::filesystem::path _folder;
    Device* _pictured = nullptr;
    /// Only one device at a time can draw.
    std::optional<Photographer> _photographer;
    int _count = 0;
};

} // namespace Vornhal::Playtest
