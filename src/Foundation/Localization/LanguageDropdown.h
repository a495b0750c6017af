#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Foundation/Localization/LocalizationManager.h"

namespace Vornhal {

/// Offers the languages in the drop-down beside it, and switches to the one chosen.
class LanguageDropdown final : public Component {
public:
    static void Describe(Type<LanguageDropdown>& type);

private:
    void Init(LocalizationManager& localization) { _localization = &localization; }
    void Awake() override;

    LocalizationManager* _localization = nullptr;
    Subscription _choices;
};

} // namespace Vornhal
