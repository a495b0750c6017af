/*
 * Spawns pooled animals and keeps the storage in step with those in use.
 */
#include "Island/Animals/AnimalViewRepository.h"

namespace Vornhal::Animals {

std::vector<Ref<AnimalView>> AnimalsStorage::GetAnimalsOfType(
    std::initializer_list<AnimalType> types) const {
    std::vector<Ref<AnimalView>> animals;
    for (const AnimalType type : types) {
        for (const Ref<AnimalView>& animal : Entities()) {
            if (animal->GetAnimalType() == type) animals.push_back(animal);
        }
    }
    return animals;
}

AnimalView& AnimalViewRepository::SpawnAnimal(AnimalSpecies species, Vector3 position) {
    AnimalView& animal = *GetObjectWithId(SpawnWithId());
    animal.Initialise(species);
    animal.Navigation().SetPosition(position);
    // Added last, so listeners meet an animal that has its species and place.
    _storage.Add(animal);
    return animal;
}

void AnimalViewRepository::OnDespawned(AnimalView& animal) {
    // Listeners to the removal still see the animal's colour and species, as the reset follows.
    _storage.Remove(animal);
    animal.Reset();
}

} // namespace Vornhal::Animals
