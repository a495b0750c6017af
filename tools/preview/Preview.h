#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Vornhal::Preview {

struct Options {
    std::vector<std::string> Scenes, Prefabs, Models, Calls;
    float Seconds = 0.5f;
    std::array<float, 3> Look{};
    std::optional<float> Distance, Pitch, Yaw;
    std::array<int, 2> Size{1280, 720};
    std::string Quality = "high";
    std::string Language = "en";
    int TimedFrames = 0;
    std::string File;
};

/// Writes the picture. False if an error was logged on the way.
bool Run(const Options& options);

} // namespace Vornhal::Preview
