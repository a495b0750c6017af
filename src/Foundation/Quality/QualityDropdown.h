/*
 * Declares a component that is given its two services by injection, and fills the drop-down at the
 * start and at each change of localization.
 */
#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Quality/QualityController.h"

namespace Vornhal {

/// Makes the drop-down beside it choose the graphics quality.
class QualityDropdown final : public Component {
public:
    static void Describe(Type<QualityDropdown>& type);

private:
    void Init(QualityController& quality, LocalizationManager& localization);
    void Start() override;
    void Fill();

    // Not owned. Null until Init has run, and Start and Fill do not check.
    QualityController* _quality = nullptr;
    LocalizationManager* _localization = nullptr;
    Subscriptions _subscriptions;
};

} // namespace Vornhal
