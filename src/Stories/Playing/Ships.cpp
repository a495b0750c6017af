/*
 * Sends ships off in random order with a random pause between them. `_availableShips` holds the
 * idle ones: a ship leaves the list on departure and rejoins it when its animation has finished.
 */
#include "Stories/Playing/Ships.h"

#include "Engine/Core/Random.h"

namespace Vornhal::Stories {

void Ship::Describe(Type<Ship>& type) {
    type.Method("OnAnimationFinished", &Ship::OnAnimationFinished);
}

void Ship::OnAnimationFinished() {
    // Hidden before the event, so the ship can be activated again once it is back in the list.
    Owner().SetActive(false);
    AnimationFinished.Raise(*this);
}

void ShipsCoordinator::Describe(Type<ShipsCoordinator>& type) {
    type.Required("waitRange", &ShipsCoordinator::_waitRange)
        .Required("ships", &ShipsCoordinator::_availableShips);
}

void ShipsCoordinator::Start() {
    for (const auto& ship : _availableShips) {
        _returns += ship->AnimationFinished.Subscribe(
            [this](Ship& back) { _availableShips.emplace_back(back); });
    }
    StartRoutine(SendShips());
}

Routine ShipsCoordinator::SendShips() {
    WaitUntil shipIsAvailable([this] { return !_availableShips.empty(); });
    while (!_availableShips.empty()) {
        const auto ship = _availableShips.begin() + Random::Range(0, int(_availableShips.size()));
        (*ship)->Activate();
        // Done before the waits, as returning ships append to the vector and can invalidate the
        // iterator.
        _availableShips.erase(ship);
        co_await WaitForSeconds(Random::Range(_waitRange.x, _waitRange.y));
        co_await shipIsAvailable;
    }
}

} // namespace Vornhal::Stories
