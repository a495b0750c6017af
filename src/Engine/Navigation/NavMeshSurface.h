#pragma once

#include <span>

#include "Engine/Core/Roster.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Scene/SceneObject.h"

class dtCrowd;

namespace Vornhal {

class CrowdStep;
class NavMeshAgent;

/// The ground that a device's agents walk on, and their crowd. The mesh is baked from the scene
/// when it is first needed.
class NavMeshSurface final : public Component {
public:
    /// How many agents walk at once. Any more stand where they are.
    static constexpr int MOST_AGENTS = 400;

    static void Describe(Type<NavMeshSurface>& type);

    /// The one that was enabled last, if it still is.
    static NavMeshSurface* Current();

    /// Bakes the mesh, unless that has been done.
    void Bake() { Crowd(); }

    /// The nearest point of the mesh, if one lies within that distance.
    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);

    /// The corners of the way between the mesh points nearest to the two; empty if there is none.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to);

private:
    friend class NavMeshAgent;

    struct Spot {
        unsigned Polygon;
        Vector3 Point;
    };

    void OnEnable() override;
    void OnDisable() override;

    dtCrowd& Crowd();
    std::optional<Spot> FindSpot(Vector3 point, float maxDistance);
    std::vector<unsigned> FindCorridor(const Spot& from, const Spot& to);
    std::vector<Vector3> Straighten(Vector3 from, Vector3 to, std::span<const unsigned> corridor);
    void MoveCrowd();

    std::vector<Ref<SceneObject>> _ground;
    std::vector<Ref<SceneObject>> _obstacles;
    NavMeshSettings _settings;
    std::shared_ptr<dtNavMesh> _mesh;
    std::shared_ptr<dtCrowd> _crowd;
    std::shared_ptr<CrowdStep> _step;
    Roster<NavMeshAgent> _agents;
    Subscription _frames;
};

} // namespace Vornhal
