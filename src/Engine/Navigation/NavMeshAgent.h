#pragma once

#include "Engine/Navigation/NavMeshSurface.h"

struct dtCrowdAgent;

namespace Vornhal {

/// Walks its object over the navigation mesh, round scenery and other agents, facing where it
/// goes. It joins the mesh when it is enabled or put down near it.
class NavMeshAgent final : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    bool IsOnNavMesh() const { return _index >= 0; }

    /// Puts the object there, and forgets the path.
    void Warp(Vector3 position);

    /// Finds a path, at once, to the mesh point nearest to that one. False off the mesh.
    bool SetDestination(Vector3 destination);
    void ResetPath();

    /// Along the path, over the ground plane; 0 with none.
    float RemainingDistance() const;
    /// Whether less than that remains. Cheap enough to ask in every frame.
    bool IsWithin(float distance) const;

    float Speed = 2;
    float Radius = 0.3f;
    /// Degrees a second.
    float TurnSpeed = 480;
    /// Without it the agent walks straight through the others.
    bool AvoidsObstacles = true;
    /// A stopped agent stands still and keeps its path.
    bool IsStopped = false;

private:
    friend class NavMeshSurface;

    void OnEnable() override { JoinCrowd(); }
    void Start() override;
    void OnDisable() override { LeaveCrowd(); }

    dtCrowdAgent& InCrowd() const;
    bool HasPath() const;
    void JoinCrowd();
    void LeaveCrowd();
    /// True if the agent means to walk.
    bool PrepareToMove();
    void FollowCrowd();

    Ref<NavMeshSurface> _surface;
    int _index = -1;
    /// Where the crowd last put the object. If it is elsewhere, the game has moved it.
    Vector3 _placedAt{0};
    /// The crowd's own position for the agent when it last put the object there.
    Vector3 _crowdPosition{0};
};

} // namespace Vornhal
