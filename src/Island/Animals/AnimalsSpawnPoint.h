#pragma once

#include "Island/Animals/AnimalsController.h"

namespace Vornhal::Animals {

/// Where a small herd appears. Outside a game it stays empty.
class AnimalsSpawnPoint final : public Component {
public:
    static void Describe(Type<AnimalsSpawnPoint>& type);

    /// Adds a herd to the animals that it has, and gives the newcomers.
    std::vector<Ref<AnimalView>> Spawn();

    /// All of its animals shrink away.
    void Despawn();

private:
    void Init(AnimalViewRepository* pool, AnimalsController* controller,
              const AnimalsStorage* storage);
    void Start() override;

    int _spawnCount = 1;
    AnimalType _type = AnimalType::Farm;
    float _spawnRadius = 2;
    bool _spawnOnStart = false;

    AnimalViewRepository* _pool = nullptr;
    AnimalsController* _controller = nullptr;
    std::vector<Ref<AnimalView>> _spawnedAnimals;
    Subscription _removals;
};

} // namespace Vornhal::Animals
