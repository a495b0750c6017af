/*
 * Names the animal species as a scoped enum, counted from Cat at 0.
 */
#pragma once

namespace Vornhal {

enum class AnimalSpecies { Cat, Cow, Deer, Pig, Sheep, Mutant };

} // namespace Vornhal
