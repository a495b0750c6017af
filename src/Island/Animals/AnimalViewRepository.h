#pragma once

#include "Foundation/Storage/EntitiesStorage.h"
#include "Foundation/Storage/PoolWithIds.h"
#include "Island/Animals/AnimalView.h"

namespace Vornhal::Animals {

/// The animals that are out on this device's island.
class AnimalsStorage final : public EntitiesStorage<Ref<AnimalView>> {
public:
    /// Type by type, each in the order of spawning.
    std::vector<Ref<AnimalView>> GetAnimalsOfType(std::initializer_list<AnimalType> types) const;
};

/// The pool of animals. One goes back with `DespawnWithId`.
class AnimalViewRepository final : public PoolWithIds<AnimalView> {
public:
    AnimalViewRepository(Scene& scene, Prefab prefab, AnimalsStorage& storage)
        : PoolWithIds(scene, std::move(prefab), INITIAL_SIZE), _storage(storage) {}

    /// It stands on the nearest ground to `position`, and sets off wandering from there.
    AnimalView& SpawnAnimal(AnimalSpecies species, Vector3 position);
    AnimalView& SpawnAnimalOfType(AnimalType type, Vector3 position) {
        return SpawnAnimal(GetRandomSpeciesOfType(type), position);
    }

private:
    static constexpr int INITIAL_SIZE = 10;

    void OnDespawned(AnimalView& animal) override;

    AnimalsStorage& _storage;
};

} // namespace Vornhal::Animals
