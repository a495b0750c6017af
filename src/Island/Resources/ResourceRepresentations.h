#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Foundation/ViewUtilities/ScaleAnimationHelper.h"

namespace Vornhal::IslandResources {

/// Something in a village that is there only while its clan is rich enough.
class ResourceRepresentationBase : public Component {
public:
    static void Describe(Type<ResourceRepresentationBase>& type);

    bool IsShown() const { return _isShown; }

    /// Appears or not, at once.
    void Initialize(float activationValue);

    /// Comes or goes when the value has passed its own by the threshold.
    void SetActivationValue(float activationValue, float threshold);

protected:
    virtual void InitializeImpl() = 0;
    virtual void SetActiveImpl(bool isActive) = 0;

    /// Null outside a game, where nothing changes.
    ScaleAnimationHelper* _scaling = nullptr;
    CoroutineDispatcher* _dispatcher = nullptr;

private:
    void Inject(ScaleAnimationHelper* scaling, CoroutineDispatcher* dispatcher);

    float _activationValue = 0;
    bool _isShown = true;
};

/// A building or an ornament, which grows and shrinks.
class ResourceProp final : public ResourceRepresentationBase {
    void InitializeImpl() override { Owner().SetActive(IsShown()); }
    void SetActiveImpl(bool isActive) override;

    JobId _scalingJob = 0;
};

/// The herd of the spawn point beside it.
class AnimalsResourceRepresentation final : public ResourceRepresentationBase {
    void InitializeImpl() override;
    void SetActiveImpl(bool isActive) override;
};

} // namespace Vornhal::IslandResources
