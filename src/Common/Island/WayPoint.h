#pragma once

namespace Vornhal {

/// The named places of the island; a name may stand for several spots.
enum class WayPoint {
    GlobosCapital,
    AdminsCapital,
    NovatarsCapital,
    TellisCapital,
    VertisCapital,
    GlobosBridge,
    BeachBar,
    FishingSpawn,
    Fishing,
    AdminsApprove,
    Tree,
    MountainGrass,
    MountainTops,
    AnimalsWayPoints,
    RobotsPatrolPoints,
    RefugeesWayPoints,
    TouristsAttractions,
    HikingTrail,
    SignDocuments,
    SmithWeapons,
};

} // namespace Vornhal
