#pragma once

#include "Engine/Platform/OffscreenWindow.h"
#include "playtest/Device.h"

namespace Vornhal::Playtest {

/// Saves a picture of one device whenever it has settled on a new screen, and several of each
/// story. It logs whatever is wrong with the layout in them, but not in what is still moving.
class Photographer {
public:
    Photographer(Device& device, std::filesystem::path folder);

    /// Called every frame.
    void Look(float delta);

    /// Saves a picture of what the device shows now as `name`.png, and returns what is wrong with
    /// its layout.
    std::vector<std::string> Take(std::string_view name);

private:
    /// Where a box stands on the screen and how clearly it shows, in whole pixels and twentieths.
    struct Pose {
        std::string Path;
        glm::ivec4 Area;
        int Opacity;

        bool operator==(const Pose&) const = default;
    };

    /// The scenes that are loaded, the controls that can be pressed, and the sentences that show.
    std::string Describe();
    std::vector<Pose> Poses();
    /// The boxes that moved, grew or faded since the last look.
    std::set<std::string> Moving(const std::vector<Pose>& now) const;
    void Shoot(const std::set<std::string>& moving);

    Device& _device;
    OffscreenWindow _window;
    std::filesystem::path _folder;
    std::string _lastSight;
    std::vector<Pose> _lastPoses;
    float _sightSeen = 0;
    std::map<std::string, int> _shotsBySight;
    float _untilNextLook = 0;
    float _sinceLastShot = 0;
    int _count = 0;
};

} // namespace Vornhal::Playtest
