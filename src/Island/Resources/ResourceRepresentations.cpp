/*
 * Shows or hides things in a village as an activation value crosses the one set on each of them.
 * The base class holds the shown flag and decides when it flips, and its subclasses carry the flip
 * out: one scales its own object, the other fills or empties a spawn point. Initialize sets the
 * first state without scaling.
 */
#include "Island/Resources/ResourceRepresentations.h"

#include "Island/Animals/AnimalsSpawnPoint.h"

namespace Vornhal::IslandResources {

void ResourceRepresentationBase::Describe(Type<ResourceRepresentationBase>& type) {
    type.Required("activationValue", &ResourceRepresentationBase::_activationValue)
        .Inject(&ResourceRepresentationBase::Inject);
}

void ResourceRepresentationBase::Inject(ScaleAnimationHelper* scaling,
                                        CoroutineDispatcher* dispatcher) {
    _scaling = scaling;
    _dispatcher = dispatcher;
}

void ResourceRepresentationBase::Initialize(float activationValue) {
    _isShown = activationValue >= _activationValue;
    InitializeImpl();
}

void ResourceRepresentationBase::SetActivationValue(float activationValue, float threshold) {
    const float limit = _activationValue + threshold;
    if (_isShown ? activationValue >= limit : activationValue <= limit) return;
    // Reached only on a change, so SetActiveImpl runs once a flip and a steady value does not
    // restart the scaling.
    _isShown = !_isShown;
    SetActiveImpl(_isShown);
}

void ResourceProp::SetActiveImpl(bool isActive) {
    const auto hide = [object = Ref(Owner())] {
        if (object) object->SetActive(false);
    };
    // A shrink still under way would otherwise end in `hide` and switch off an object that has
    // since been told to return.
    _dispatcher->Stop(_scalingJob);
    // The object may be inactive after Initialize or an earlier shrink, and has to be active to be
    // seen growing.
    Owner().SetActive(true);
    _scalingJob =
        isActive ? _scaling->ScaleUp(Owner(), {}) : _scaling->ScaleDown(Owner(), {}, hide);
}

void AnimalsResourceRepresentation::InitializeImpl() {
    if (IsShown()) Owner().RequireComponent<Animals::AnimalsSpawnPoint>().Spawn();
}

void AnimalsResourceRepresentation::SetActiveImpl(bool isActive) {
    auto& spawnPoint = Owner().RequireComponent<Animals::AnimalsSpawnPoint>();
    if (!isActive) return spawnPoint.Despawn();
    for (const auto& animal : spawnPoint.Spawn()) _scaling->ScaleUp(animal->Owner(), {});
}

} // namespace Vornhal::IslandResources
