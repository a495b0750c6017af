/*
 * Adds the engine's types to a registry, graphics and UI through their own functions and the
 * others directly. New entries join the end of the registry's list, so the order of these calls
 * shows in Entries().
 */
#include "Engine/EngineTypes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SequencePlayer.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Flow/FlowMachine.h"
#include "Engine/Graphics/GraphicsTypes.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Sound/AudioSource.h"
#include "Engine/Ui/UiTypes.h"

namespace Vornhal {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterGraphicsTypes(registry);
    RegisterUiTypes(registry);
    registry.Add<Animator, SequencePlayer, AudioSource, Flows::FlowMachine>();
    registry.Add<BoxCollider, CapsuleCollider, MeshCollider, NavMeshSurface, NavMeshAgent>();
}

} // namespace Vornhal
