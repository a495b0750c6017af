/*
 * Reads the named places from the scene once, at construction, and answers lookups from that map;
 * two helpers draw random offsets and directions on the ground.
 */
#include "Island/Places/WayPointRepository.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Foundation/Utilities/ListUtils.h"

namespace Vornhal {

WayPointRepository::WayPointRepository(const SceneObject& root) {
    for (const auto& place : root.Children()) {
        const auto point = ParseEnum<WayPoint>(place->Name());
        if (!point) throw std::invalid_argument(fmt::format("{} is no way point", place->Path()));
        // A place without children gets no entry, so it throws in GetSpots and not here. In
        // return, a list that is found has at least one spot to pick from.
        for (const auto& spot : place->Children()) _wayPoints[*point].emplace_back(*spot);
    }
}

const std::vector<Ref<SceneObject>>& WayPointRepository::GetSpots(WayPoint point) const {
    if (const auto found = _wayPoints.find(point); found != _wayPoints.end()) return found->second;
    throw std::invalid_argument(
        fmt::format("Waypoint {} is not present in repository", EnumName(point)));
}

SceneObject& WayPointRepository::GetWayPoint(WayPoint point) const {
    return *ListUtils::PickRandom(GetSpots(point));
}

Vector3 RandomOffsetWithin(float radius) {
    // The circle's y becomes the world's z: (0.3, 0.4) with radius 2 gives (0.6, 0, 0.8).
    const Vector2 offset = Random::InsideUnitCircle() * radius;
    return {offset.x, 0, offset.y};
}

Vector3 RandomNorthEastDirection() {
    return Math::Normalized(Vector3{Random::Value(), 0, Random::Value()});
}

} // namespace Vornhal
