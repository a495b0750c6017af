#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"

namespace Vornhal {

class SceneObject;
struct TypeInfo;
template <class T>
class Type;

/// One aspect of a scene object. In order, a component has its fields read, is injected (also
/// while inactive), wakes when its object is first active, is enabled, and starts before its first
/// update. Its destructor must not use services: `OnDestroy` may.
class Component : public Referable {
public:
    virtual ~Component() = default;

    SceneObject& Owner() const { return *_owner; }
    const TypeInfo& GetType() const { return *_type; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// The routine is stopped when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class SceneManager;

    // A component that does not override these is called once, and then left alone.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }

    /// Makes the calls that bring the component in line with its own flag and its object's.
    void FollowActivity();

    SceneObject* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _isInjected = false;
    bool _hasWoken = false;
    bool _hasStarted = false;
    bool _isScheduled = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

} // namespace Vornhal
