#pragma once

#include "Common/Island/WayPoint.h"
#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

/// Where the named places of the island are.
class WayPointRepository {
public:
    /// Each child of `root` is named after a way point, and has its spots as children.
    explicit WayPointRepository(const SceneObject& root);

    /// Throws for a way point that has no spot.
    const std::vector<Ref<SceneObject>>& GetSpots(WayPoint point) const;

    /// One of its spots, drawn anew each time.
    SceneObject& GetWayPoint(WayPoint point) const;

private:
    std::map<WayPoint, std::vector<Ref<SceneObject>>> _wayPoints;
};

/// A random step over the ground, of at most that length.
Vector3 RandomOffsetWithin(float radius);

/// A random direction over the ground, between +x and +z.
Vector3 RandomNorthEastDirection();

} // namespace Vornhal
