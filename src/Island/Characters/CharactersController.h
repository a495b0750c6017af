#pragma once

#include "Foundation/Pause/PausableWaits.h"
#include "Foundation/Storage/EntitiesStorage.h"
#include "Foundation/Storage/PoolWithIds.h"
#include "Foundation/ViewUtilities/ScaleAnimationHelper.h"

namespace Vornhal::Characters {

/// Keeps a group of this device's own characters busy, and lets stories send them somewhere or
/// away. `T` is a view with a `Navigation()`.
template <class T>
class CharactersController : public Referable, public IDisposable {
public:
    void MoveCharacters(const std::vector<Ref<T>>& characters, Vector3 position,
                        float speedModifier) {
        for (const Ref<T>& character : characters) {
            if (!IsSpawned(character)) continue;
            StopCurrentAction(*character);
            character->Navigation().SetSpeedModifier(speedModifier);
            character->Navigation().GoToPoint(position);
        }
    }

    /// Each shrinks away once it stands still, or after the timeout if that is above 0.
    void DespawnAfterArrival(const std::vector<Ref<T>>& characters, float timeout) {
        for (const Ref<T>& character : characters) {
            if (!IsSpawned(character) || _farewells.contains(character)) continue;
            StopCurrentAction(*character);
            _farewells[character] = _dispatcher.Run(AwaitArrival(*character, timeout));
        }
    }

    /// Shrinks the character, and then gives it back to its pool.
    void Despawn(T& character, ScaleAnimationParams params = {}) {
        if (!IsSpawned(character)) return;
        _dispatcher.Stop(_farewells[character]);
        _farewells[character] =
            _scaling.ScaleDown(character.Owner(), params, [this, view = Ref(character)] {
                if (view) _pool.DespawnWithId(*view);
            });
    }

    void Dispose() override {
        _subscriptions.Clear();
        for (const auto& [character, job] : std::exchange(_farewells, {})) _dispatcher.Stop(job);
    }

protected:
    CharactersController(const EntitiesStorage<Ref<T>>& storage, PoolWithIds<T>& pool,
                         ScaleAnimationHelper& scaling, CoroutineDispatcher& dispatcher,
                         GamePause& pause)
        : _storage(storage),
          _pool(pool),
          _scaling(scaling),
          _dispatcher(dispatcher),
          _pause(pause) {
        _subscriptions += storage.Added.Subscribe(
            [this](const Ref<T>& character) { StartNavigationRoutine(*character); });
        _subscriptions += storage.Removed.Subscribe([this](const Ref<T>& character) {
            if (const auto farewell = _farewells.extract(character))
                _dispatcher.Stop(farewell.mapped());
            StopCurrentAction(*character);
        });
    }

    /// What the character does while it is left alone.
    virtual void StartNavigationRoutine(T& character) = 0;
    virtual void StopCurrentAction(T& character) = 0;

private:
    bool IsSpawned(const Ref<T>& character) const {
        return character && std::ranges::count(_storage.Entities(), character) > 0;
    }

    Routine AwaitArrival(T& character, float timeout) {
        WaitUntilWithTimeout arrival([&character] { return !character.Navigation().IsWalking(); },
                                     timeout > 0 ? timeout : std::numeric_limits<float>::infinity(),
                                     _pause);
        co_await arrival;
        Despawn(character);
    }

    const EntitiesStorage<Ref<T>>& _storage;
    PoolWithIds<T>& _pool;
    ScaleAnimationHelper& _scaling;
    CoroutineDispatcher& _dispatcher;
    GamePause& _pause;
    /// For each that is leaving, the wait for its arrival and then its shrinking.
    std::unordered_map<Ref<T>, JobId> _farewells;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Characters
