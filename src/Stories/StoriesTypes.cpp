/*
 * Registers the story components, and lets the groups of story units add themselves to the shared
 * unit registry.
 */
#include "Stories/StoriesTypes.h"

#include "Stories/Playing/Ships.h"
#include "Stories/Playing/StoryScene.h"
#include "Stories/Units/Units.h"

namespace Vornhal {

void RegisterStoriesTypes(TypeRegistry& registry) {
    registry.Add<Stories::StorySceneInstaller, Stories::Ship, Stories::ShipsCoordinator>();

    using namespace SkripUnits;
    // The functions must share one signature, as the list deduces a single type.
    for (const auto add :
         {AddStoryControl, AddIslandUnits, AddVillagerActions, AddCharacterUnits, AddVisuals,
          AddArmyInvasion, AddDemandForEqualIncome, AddComponentOverrides}) {
        add(Use<UnitRegistry>());
    }
}

} // namespace Vornhal
