/*
 * Looks up the component's key and puts the result into the Text beside it, again after each
 * language change while enabled.
 */
#include "Foundation/Localization/LocalizeThis.h"

#include "Engine/Ui/Text.h"

namespace Vornhal {

void LocalizeThis::Describe(Type<LocalizeThis>& type) {
    type.Field("key", &LocalizeThis::_key).Inject(&LocalizeThis::Construct);
}

void LocalizeThis::Localize(std::string key) {
    _key = std::move(key);
    Refresh();
}

void LocalizeThis::OnEnable() {
    // OnDisable drops the subscription, so a change made meanwhile shows only as a difference from
    // the stored language.
    if (_localization->CurrentLanguage() != _lastLanguage) Refresh();
    _languageChanges = _localization->LocalizationChanged.Subscribe(this, &LocalizeThis::Refresh);
}

void LocalizeThis::Refresh() {
    if (_key.empty()) return;
    _lastLanguage = _localization->CurrentLanguage();
    Owner().RequireComponent<Text>().SetText(_localization->Localize(_key));
}

} // namespace Vornhal
