#pragma once

#include "playtest/Device.h"

namespace Vornhal::Playtest {

/// Plays one device in one style, only by touching what is on its screen.
class Player {
public:
    Player(Device& device, Style style, std::uint32_t seed)
        : _device(device), _style(style), _dice(seed) {}

    /// Called every frame. Now and then it looks at the screen, and does one thing.
    void Play(float delta);

private:
    bool ChooseClan();
    bool SpendVotePoints();
    bool PressWhatIsAwaited();
    bool PressFirstOf(std::span<const char* const> names);
    bool WaitForAbsentees();

    Device& _device;
    Style _style;
    RandomSource _dice;
    bool _hasBrowsed = false;
    int _looksSpentWaiting = 0;
    std::size_t _barsMoved = 0;
    std::size_t _historyPagesRead = 0;
    float _untilNextLook = 0;
};

} // namespace Vornhal::Playtest
