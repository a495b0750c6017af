#pragma once

#include "Common/Clans/ClanSettings.h"
#include "Island/Resources/ResourceRepresentations.h"
#include "Rules/Resources/ResourcesStorage.h"

namespace Vornhal::IslandResources {

/// Lets each village thrive or decay with its clan's resource. Its children are named after the
/// clans, and hold what comes and goes.
class ResourcesRepresentationView final : public Component {
public:
    static void Describe(Type<ResourcesRepresentationView>& type);

private:
    void Init(const ResourcesStorage& storage) { _storage = &storage; }
    void Start() override;
    void Follow(const std::shared_ptr<ResourcesEntity>& resources);
    void Show(const ObservableList<float>& resources);
    float ActivationValue(float resource) const;

    /// From a resource's share of the most that it can be.
    AnimationCurve _activationCurve;
    float _activationThreshold = 0;

    const ResourcesStorage* _storage = nullptr;
    PerClan<std::vector<ResourceRepresentationBase*>> _props;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::IslandResources
