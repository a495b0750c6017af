#pragma once

#include "Island/Places/WayPointRepository.h"

namespace Vornhal::Villagers::TaskAnimations {

/// Hands out the spots of one way point, so that villagers at the same work do not share one.
class VillagersPositionProvider final : public Referable {
public:
    /// Holds a free spot for as long as it lives. With none free it names any, and holds nothing.
    class [[nodiscard]] Claim {
    public:
        explicit Claim(VillagersPositionProvider& provider);
        Claim(const Claim&) = delete;
        ~Claim();

        const SceneObject& Spot() const { return *_spot; }

    private:
        /// Null unless the spot is held.
        Ref<VillagersPositionProvider> _provider;
        Ref<SceneObject> _spot;
    };

    VillagersPositionProvider(const WayPointRepository& wayPoints, WayPoint wayPoint)
        : _allPoints(wayPoints.GetSpots(wayPoint)) {}

private:
    std::vector<Ref<SceneObject>> _allPoints;
    std::vector<Ref<SceneObject>> _availablePoints = _allPoints;
};

} // namespace Vornhal::Villagers::TaskAnimations
