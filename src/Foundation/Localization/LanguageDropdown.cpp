/*
 * Fills the drop-down with the supported languages, selects the current one and passes later
 * choices on to the localization manager. Codes and names are collected in step, so an option's
 * index also finds its code.
 */
#include "Foundation/Localization/LanguageDropdown.h"

#include "Engine/Ui/Dropdown.h"
#include "Foundation/Utilities/StringExtensions.h"

namespace Vornhal {
namespace {

/// The name of a made-up language that is only there to try out layouts.
constexpr auto TEST_LANGUAGE = "uitest";

} // namespace

void LanguageDropdown::Describe(Type<LanguageDropdown>& type) {
    type.Inject(&LanguageDropdown::Init);
}

void LanguageDropdown::Awake() {
    std::vector<std::string> codes;
    std::vector<std::string> names;
    int current = 0;
    for (const auto& [code, name] : _localization->SupportedLanguages()) {
        if (ToLower(name) == TEST_LANGUAGE) continue;
        // Before the push, the size is the index this code is about to get. The skipped test
        // language does not count.
        if (code == _localization->CurrentLanguage()) current = std::ssize(codes);
        codes.push_back(code);
        names.push_back(name);
    }

    auto& dropdown = Owner().RequireComponent<Dropdown>();
    dropdown.SetOptions(std::move(names));
    dropdown.SetValue(current);
    // The handler keeps its own copy of `codes`, since the local one ends with this method.
    _choices = dropdown.ValueChanged.Subscribe(
        [this, codes](int index) { _localization->SetCurrentLanguage(codes[index]); });
}

} // namespace Vornhal
