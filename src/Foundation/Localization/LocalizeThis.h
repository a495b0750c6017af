#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Foundation/Localization/LocalizationManager.h"

namespace Vornhal {

/// Keeps the text beside it in the player's language. With no key it leaves the text alone.
class LocalizeThis final : public Component {
public:
    static void Describe(Type<LocalizeThis>& type);

    const std::string& Key() const { return _key; }
    void Localize(std::string key);

private:
    void Construct(const LocalizationManager& localization) { _localization = &localization; }
    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override { _languageChanges.Dispose(); }
    void Refresh();

    std::string _key;
    const LocalizationManager* _localization = nullptr;
    std::string _lastLanguage;
    Subscription _languageChanges;
};

} // namespace Vornhal
