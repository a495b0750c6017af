#pragma once

#include "Engine/Navigation/NavMeshAgent.h"
#include "Foundation/Loop/LoopManager.h"
#include "Island/Places/ClanSpawnPoints.h"

namespace Vornhal::Characters {

enum class NavigationStatus { Idle, Walking };

/// Sends one character over the island, and tells whether it is still on its way.
class NavMeshNavigation final : public Component, public IPausable {
public:
    static void Describe(Type<NavMeshNavigation>& type);

    NavigationStatus Status() const { return _status; }
    bool IsWalking() const { return _status == NavigationStatus::Walking; }
    bool IsOnNavMesh() const { return _agent->IsOnNavMesh(); }

    void GoToPoint(Vector3 point);

    /// Walks straight through other characters until it arrives.
    void GoToPointIgnoringObstacles(Vector3 point);

    /// The status follows in the next frame.
    void Stop() { _agent->ResetPath(); }

    /// Puts the character on the nearest ground that it can walk on.
    void SetPosition(Vector3 position);
    void TeleportToSpawnPoint(ClanType clan) { SetPosition(_spawnPoints->GetSpawnForClan(clan)); }

    float SpeedModifier() const { return _speedModifier; }
    void SetSpeedModifier(float modifier);

    bool ObstacleAvoidance() const { return _agent->AvoidsObstacles; }
    void SetObstacleAvoidance(bool isOn) { _agent->AvoidsObstacles = isOn; }

    bool IsPaused() const override { return _agent->IsStopped; }
    void SetPaused(bool isPaused) override { _agent->IsStopped = isPaused; }

    /// Forgets its path, its speed and its pause.
    void Reset();

    /// Raised by every `GoToPoint`, also in the middle of a walk.
    Event<NavigationStatus> NavigationStatusChange;
    Event<float> SpeedModifierChanged;

private:
    void Init(UpdateLoopManager& loop, const ClanSpawnPoints& spawnPoints);
    void OnEnable() override;
    void OnDisable() override { _updates.Dispose(); }
    void OnUpdate();
    void SetStatus(NavigationStatus status);

    UpdateLoopManager* _loop = nullptr;
    const ClanSpawnPoints* _spawnPoints = nullptr;
    NavMeshAgent* _agent = nullptr;
    float _agentSpeed = 0;
    float _speedModifier = 1;
    NavigationStatus _status = NavigationStatus::Idle;
    Subscription _updates;
};

/// A view that walks: a villager, another character or an animal.
class INavigationProvider {
public:
    virtual ~INavigationProvider() = default;
    virtual NavMeshNavigation& Navigation() const = 0;
};

} // namespace Vornhal::Characters
