/*
 * Makes the island's types known to the engine's registry in a single call, grouped by subject.
 * The list holds installers and components; plain services such as the prop pool are absent,
 * because the installer binds them in the container instead. A new component of the island belongs
 * in this list too.
 */
#include "Island/IslandTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Island/Animals/AnimalsSpawnPoint.h"
#include "Island/Camera/CameraInstaller.h"
#include "Island/Camera/SpectatorCamera.h"
#include "Island/Dragging/ClanView.h"
#include "Island/IslandInstaller.h"
#include "Island/Navigation/NavigationStuckDiscoveryService.h"
#include "Island/Relocation/RelocateAnimation.h"
#include "Island/Resources/ResourcesRepresentationView.h"
#include "Island/Villagers/VillagerEmoteView.h"
#include "Island/Villagers/VillagerInput.h"
#include "Island/Villagers/VillagerView.h"
#include "Island/Votes/IslandVoteEffects.h"

namespace Vornhal {

void RegisterIslandTypes(TypeRegistry& registry) {
    using namespace Characters;
    using namespace IslandResources;
    using namespace Villagers;
    registry.Add<IslandInstaller, Cameras::CameraInstaller, Cameras::SpectatorCamera>();
    registry.Add<NavMeshNavigation, NavigationStuckDiscoveryService>();
    // CharacterAnimationPlayer has no Describe of its own. It inherits the one of
    // NavigationAnimationPlayer, and with it the animator field.
    registry.Add<NavigationAnimationPlayer, CharacterAnimationPlayer, CharacterBodyDisplay>();
    registry.Add<VillagerView, VillagerAnimator, VillagerAudioRelay, VillagerEmoteView>();
    registry.Add<VillagerInput, VillagerDragIndicator, Dragging::ClanView>();
    registry.Add<Props::VillagerPropAnimator, Abilities::RelocateAnimation>();
    registry.Add<Animals::AnimalView, Animals::AnimalsSpawnPoint, Votes::IslandVoteEffects>();
    registry.Add<ResourcesRepresentationView, ResourceProp, AnimalsResourceRepresentation>();
}

} // namespace Vornhal
