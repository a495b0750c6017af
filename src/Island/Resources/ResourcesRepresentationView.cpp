/*
 * Turns each clan's resource into an activation value and hands it to everything in that clan's
 * village. Start collects these representations and sets them up for the default amount, then
 * follows the stored resources, whose every change runs through Show.
 */
#include "Island/Resources/ResourcesRepresentationView.h"

namespace Vornhal::IslandResources {

void ResourcesRepresentationView::Describe(Type<ResourcesRepresentationView>& type) {
    type.Field("activationCurve", &ResourcesRepresentationView::_activationCurve)
        .Field("activationThreshold", &ResourcesRepresentationView::_activationThreshold)
        .Inject(&ResourcesRepresentationView::Init);
}

void ResourcesRepresentationView::Start() {
    for (const auto& village : Owner().Children()) {
        // The child's name has to parse as a ClanType, since it picks the slot in `_props`.
        auto& props = _props.at(ToInt(ParseEnum<ClanType>(village->Name()).value()));
        props = village->GetComponentsInChildren<ResourceRepresentationBase>();
        for (auto* prop : props)
            prop->Initialize(ActivationValue(ResourcesEntity::DEFAULT_RESOURCES_AMOUNT));
    }
    // Subscribing covers resources added later, and the check below covers those already there.
    _subscriptions += _storage->Added.Subscribe(this, &ResourcesRepresentationView::Follow);
    if (_storage->Value()) Follow(_storage->Value());
}

void ResourcesRepresentationView::Follow(const std::shared_ptr<ResourcesEntity>& resources) {
    _subscriptions += resources->Resources().Changed.Subscribe(
        [this, &list = resources->Resources()] { Show(list); });
}

void ResourcesRepresentationView::Show(const ObservableList<float>& resources) {
    // The smaller count keeps both the list and `_props` within bounds.
    for (int clan = 0; clan < std::min(resources.Count(), ClanSettings::Count); ++clan) {
        const float value = ActivationValue(resources[clan]);
        for (auto* prop : _props[clan]) prop->SetActivationValue(value, _activationThreshold);
    }
}

// The curve takes a share, so half of the maximum is looked up at 0.5. A curve that overshoots to
// 1.2 still gives 1.
float ResourcesRepresentationView::ActivationValue(float resource) const {
    return Math::Clamp01(
        _activationCurve.Evaluate(resource / ResourcesEntity::MAX_RESOURCES_AMOUNT));
}

} // namespace Vornhal::IslandResources
