#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vornhal::Stories {

/// A ship that lies hidden until it is sent off. Its sequence plays when it becomes active, and
/// calls `OnAnimationFinished` at its end.
class Ship final : public Component {
public:
    static void Describe(Type<Ship>& type);

    void Activate() { Owner().SetActive(true); }

    Event<Ship&> AnimationFinished;

private:
    void OnAnimationFinished();
};

/// Sends its ships off one after another, for as long as its story lasts.
class ShipsCoordinator final : public Component {
public:
    static void Describe(Type<ShipsCoordinator>& type);

private:
    void Start() override;
    Routine SendShips();

    /// The shortest and the longest pause between two departures.
    Vector2 _waitRange;
    std::vector<Ref<Ship>> _availableShips;
    Subscriptions _returns;
};

} // namespace Vornhal::Stories
