#pragma once

#include "Common/Clans/ClanType.h"
#include "playtest/Device.h"

namespace Vornhal::Playtest {

/// Uses one device's abilities as a player does: by touching the villagers on its screen.
class IslandHand {
public:
    explicit IslandHand(Device& device) : _device(device) {}

    /// Nothing for one that is off the screen, behind the interface or not shown at all.
    std::optional<Vector2> PointOf(int villagerId);
    /// The middle of a clan's village, likewise.
    std::optional<Vector2> PointOf(ClanType clan);

    /// Each is false, and does nothing, if what it needs cannot be touched.
    bool Tap(int villagerId);
    bool Carry(int villagerId, ClanType to);

    /// If the abilities are ready, brings the poorest clan a worker from the richest, or else
    /// motivates one of its own.
    bool HelpThePoorest();

private:
    std::optional<Vector2> OnScreen(Vector3 point);

    Device& _device;
};

} // namespace Vornhal::Playtest
