#pragma once

#include "Island/Places/WayPointRepository.h"
#include "Island/Tasks/Doings.h"

namespace Vornhal::Villagers::TaskAnimations {

/// Whether a character takes on the heading of the spot that it arrives at.
enum class Turn { No, OnArrival };

/// A span of seconds, from which each wait is drawn anew.
struct Seconds {
    constexpr Seconds(float least, float most) : Least(least), Most(most) {}

    float Least, Most;
};

/// The steps from which the animations that move about the island are made.
class CharacterAnimation : public ICharacterAnimation {
public:
    explicit CharacterAnimation(const WayPointRepository& wayPoints) : _wayPoints(wayPoints) {}

protected:
    const WayPointRepository& WayPoints() const { return _wayPoints; }

    static WaitForSeconds Wait(Seconds span);
    static Routine WaitUntilStopped();

    /// Keeps an animator flag on for a while, if need be with a sound.
    static Routine Perform(VillagerView& villager, VillagerAnimationType flag, Seconds span);
    static Routine Perform(VillagerView& villager, VillagerAnimationType flag, Sound sound,
                           Seconds span);

    /// Each ends when the character has arrived, somewhere within `randomRadius` of the place.
    static Routine GoToPoint(VillagerView& villager, Vector3 point, float randomRadius = 0);
    static Routine GoToSpot(VillagerView& villager, const SceneObject& spot, Turn turn,
                            float randomRadius = 0);
    Routine GoToWayPoint(VillagerView& villager, WayPoint wayPoint, Turn turn = Turn::No,
                         float randomRadius = 0) const;
    Routine GoToRandomPointAwayFromWayPoint(VillagerView& villager, WayPoint wayPoint,
                                            float distance) const;

    static WayPoint GetRandomCapital();
    static WayPoint GetRandomCapitalExcept(WayPoint excluded);

private:
    const WayPointRepository& _wayPoints;
};

/// Stands still.
class NullCharacterAnimation final : public CharacterAnimation {
public:
    using CharacterAnimation::CharacterAnimation;
    Routine PlayAnimation(VillagerView&) override { co_return; }
};

/// Keeps one animator flag on until it is stopped: clapping, dancing, sleeping and the like.
class SimpleCharacterAnimation final : public CharacterAnimation {
public:
    SimpleCharacterAnimation(const WayPointRepository& wayPoints, VillagerAnimationType flag)
        : CharacterAnimation(wayPoints), _flag(flag) {}
    Routine PlayAnimation(VillagerView& villager) override;

private:
    VillagerAnimationType _flag;
};

} // namespace Vornhal::Villagers::TaskAnimations
