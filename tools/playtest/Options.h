#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Vornhal::Playtest {

enum class Style {
    /// Presses only what the game waits for.
    Idle,
    /// Also motivates and relocates in favour of the poorest clan.
    Helpful,
    /// Also taps, drags, pinches and pauses at random.
    Wild,
};

struct Options {
    int Players = 1;
    int Spectators = 0;
    std::uint32_t Seed = 1;
    int Games = 1;
    Style PlayStyle = Style::Idle;
    bool HasFaults = false;
    std::vector<std::string> ConsoleLines;
    /// The devices start with the tutorial yet to read.
    bool IsNewcomer = false;
    std::string Language = "en";
    Vector2 Size{1280, 720};
    bool IsHighQuality = false;
    /// Where the pictures go; with none, nothing is drawn.
    std::string Shots;
    /// The device that is pictured: the host is 0, then come the other players, then the
    /// spectators.
    int ShotsOf = 0;
    /// Where a single device keeps its preferences; with none, they end with it.
    std::string DataFolder;
    /// One device on real sockets, at `Speed` times real time.
    bool UsesUdp = false;
    float Speed = 1;
    /// Every line that the game logs goes to the standard error, with the time of day.
    bool PrintsLog = false;
};

} // namespace Vornhal::Playtest
