/*
 * Fills a spot with animals from the pool and remembers them, so that the same herd can be sent
 * off later. Spawn adds to the remembered list, Despawn empties it through the controller, and the
 * storage's removal event strikes out animals that leave in another way.
 */
#include "Island/Animals/AnimalsSpawnPoint.h"

namespace Vornhal::Animals {

void AnimalsSpawnPoint::Describe(Type<AnimalsSpawnPoint>& type) {
    type.Required("spawnCount", &AnimalsSpawnPoint::_spawnCount)
        .Required("type", &AnimalsSpawnPoint::_type)
        .Field("spawnRadius", &AnimalsSpawnPoint::_spawnRadius)
        .Field("spawnOnStart", &AnimalsSpawnPoint::_spawnOnStart)
        .Inject(&AnimalsSpawnPoint::Init);
}

void AnimalsSpawnPoint::Init(AnimalViewRepository* pool, AnimalsController* controller,
                             const AnimalsStorage* storage) {
    _pool = pool;
    _controller = controller;
    if (!storage) return;

    // A story may take an animal away, and its view then goes to somebody else.
    _removals = storage->Removed.Subscribe(
        [this](const Ref<AnimalView>& animal) { std::erase(_spawnedAnimals, animal); });
}

void AnimalsSpawnPoint::Start() {
    if (_spawnOnStart) Spawn();
}

std::vector<Ref<AnimalView>> AnimalsSpawnPoint::Spawn() {
    std::vector<Ref<AnimalView>> herd;
    for (int i = 0; _pool && i < _spawnCount; ++i) {
        herd.emplace_back(
            _pool->SpawnAnimalOfType(_type, Owner().Position() + RandomOffsetWithin(_spawnRadius)));
        _spawnedAnimals.push_back(herd.back());
    }
    return herd;
}

void AnimalsSpawnPoint::Despawn() {
    // The list is emptied before the loop, because a removal raised while an animal is despawned
    // would otherwise erase from the vector that is being walked.
    for (const auto& animal : std::exchange(_spawnedAnimals, {})) _controller->Despawn(*animal);
}

} // namespace Vornhal::Animals
