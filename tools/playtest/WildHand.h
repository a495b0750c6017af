#pragma once

#include "playtest/Device.h"

namespace Vornhal::Playtest {

/// The hand of somebody who touches everything, but would neither leave the game nor stop its
/// clock.
class WildHand {
public:
    WildHand(Device& device, RandomSource& dice) : _device(device), _dice(dice) {}

    /// Does one thing at random, if the device is in a game.
    void Fidget();

private:
    Vector2 Anywhere();
    void PressAnything();
    void Pinch();
    void ManhandleAVillager();

    Device& _device;
    RandomSource& _dice;
};

} // namespace Vornhal::Playtest
