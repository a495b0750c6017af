#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Panel.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace Vornhal::IslandResources {

/// The number and arrow beside the end of a delta bar. Of two, the one that has room is shown.
class DeltaIndicator final : public Component {
public:
    static void Describe(Type<DeltaIndicator>& type);

    void Initialize(float newValue, float delta);

private:
    bool _isLower = false;
    Ref<SceneObject> _upperArrow, _lowerArrow;
    Ref<Text> _text;
    float _upperDisplayThreshold = 1;
};

/// A resource before and after a change.
class ResourceDeltaBarUI final : public Component {
public:
    static void Describe(Type<ResourceDeltaBarUI>& type);

    /// Both are fractions of the full bar.
    void SetDelta(float oldValue, float delta);

private:
    /// What is gained, what is lost, and over both what stays.
    Ref<Panel> _higherScore, _lowerScore, _updatedValue;
    Ref<Slider> _numbersPositioner;
    std::vector<Ref<DeltaIndicator>> _deltaIndicators;
    float _upperDisplayThreshold = 1;
};

} // namespace Vornhal::IslandResources
