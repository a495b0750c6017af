/*
 * Switches a character's own props on and off, and places pooled ones in the world. The own props
 * are found in two maps, and asking for one that its map lacks throws. Placed props are handed to
 * DespawnProp straight away, so the character need not track them.
 */
#include "Island/Props/VillagerPropAnimator.h"

namespace Vornhal::Props {
namespace {

constexpr std::string_view OPEN = "Open";

} // namespace

void VillagerPropAnimator::Describe(Type<VillagerPropAnimator>& type) {
    type.Required("animator", &VillagerPropAnimator::_animator)
        .Required("props", &VillagerPropAnimator::_propObjects)
        .Required("carryProps", &VillagerPropAnimator::_carryPropObjects)
        .Field("despawnAnimationTime", &VillagerPropAnimator::_despawnAnimationTime)
        .Inject(&VillagerPropAnimator::Initialise);
}

void VillagerPropAnimator::Initialise(PermanentPropsPool& pool, ScaleAnimationHelper& scaling) {
    _propsPool = &pool;
    _scaling = &scaling;
}

void VillagerPropAnimator::SetPropEnabled(VillagerProp prop, bool isEnabled) {
    _propObjects.at(prop)->SetActive(isEnabled);
    // All props of this kind share one flag, which follows the latest call. Carried props leave it
    // alone.
    _animator->SetBool(OPEN, isEnabled);
}

void VillagerPropAnimator::SetPropEnabled(VillagerCarryProp prop, bool isEnabled) {
    _carryPropObjects.at(prop)->SetActive(isEnabled);
}

void VillagerPropAnimator::DisableAllNonPermanent() {
    for (const auto& [prop, object] : _propObjects) SetPropEnabled(prop, false);
    for (const auto& [prop, object] : _carryPropObjects) SetPropEnabled(prop, false);
}

void VillagerPropAnimator::SpawnPermanentProp(PermanentProp prop, float lifetime) {
    SceneObject* instance = _propsPool->GetProp(prop);
    // The pool throws for an unmapped prop instead of returning null, hence no check.
    instance->SetPosition(Owner().Position() + Owner().Forward());
    instance->SetRotation(Owner().Rotation());
    // The lifetime is passed as the delay before the shrinking, so no later call is needed.
    DespawnProp(*_scaling, *_propsPool, prop, instance,
                {.Time = _despawnAnimationTime, .Delay = lifetime});
}

} // namespace Vornhal::Props
