/*
 * Sorts animal species into broader types with one switch, which the random pick of a species also
 * relies on.
 */
#pragma once

#include "Common/Island/AnimalSpecies.h"
#include "Engine/Core/Random.h"

namespace Vornhal::Animals {

enum class AnimalType { None, Wild, Farm, Cats };

constexpr AnimalType GetTypeFromSpecies(AnimalSpecies species) {
    switch (species) {
    case AnimalSpecies::Deer: return AnimalType::Wild;
    case AnimalSpecies::Cow:
    case AnimalSpecies::Pig:
    case AnimalSpecies::Sheep: return AnimalType::Farm;
    case AnimalSpecies::Cat: return AnimalType::Cats;
    // A new species counts as None until it has a case above.
    default: return AnimalType::None;
    }
}

AnimalSpecies GetRandomSpeciesOfType(AnimalType type);

} // namespace Vornhal::Animals
