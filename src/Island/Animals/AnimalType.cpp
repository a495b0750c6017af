#include "Island/Animals/AnimalType.h"

#include "Engine/Core/Names.h"

namespace Vornhal::Animals {

// Filters all species by type and picks one of the rest at random: Farm leaves Cow, Pig and Sheep.
AnimalSpecies GetRandomSpeciesOfType(AnimalType type) {
    auto species = EnumValues<AnimalSpecies>();
    std::erase_if(species, [&](AnimalSpecies each) { return GetTypeFromSpecies(each) != type; });
    return species.at(Random::Range(0, static_cast<int>(species.size())));
}

} // namespace Vornhal::Animals
