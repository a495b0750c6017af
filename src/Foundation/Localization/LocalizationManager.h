#pragma once

#include <map>
#include <optional>

#include <fmt/format.h>

#include "Engine/Reactive/Event.h"
#include "Foundation/Csv/CsvReader.h"

namespace Vornhal {

struct LocalizationName {
    std::string Code;
    std::string Name;

    bool operator==(const LocalizationName&) const = default;
};

/// Every text that the players read, by language and by key. Keys match whatever their case.
class LocalizationManager {
public:
    static constexpr auto LANGUAGE_ID = "language";
    static constexpr auto DEFAULT_LANGUAGE = "en";

    /// Where two rows share a key, the first wins. Throws for a malformed sheet.
    explicit LocalizationManager(const std::vector<Sheet>& sheets);

    /// Kept in the device's preferences.
    std::string CurrentLanguage() const;
    void SetCurrentLanguage(const std::string& code);

    const std::vector<LocalizationName>& SupportedLanguages() const { return _languages; }
    std::vector<std::string> LocalizationKeys() const;

    /// A missing or empty text gives a warning, and the key as "<?key?>".
    std::string Localize(std::string_view key) const;

    /// The key is the parts, joined by dots.
    std::string Localize(std::initializer_list<std::string_view> keyParts) const;

    /// Fills the text's "{0}", "{1}" and so on.
    std::string Localize(std::string_view key, const auto& first, const auto&... others) const {
        return fmt::format(fmt::runtime(Localize(key)), first, others...);
    }

    /// Nothing for a missing or empty text, and no warning.
    std::optional<std::string> TryLocalize(std::string_view key) const;
    std::optional<std::string> TryLocalize(std::string_view key, const std::string& language) const;

    bool HasLocalization(std::string_view key) const { return TryLocalize(key).has_value(); }
    bool HasLocalization(std::string_view key, const std::string& language) const {
        return TryLocalize(key, language).has_value();
    }

    /// Raised by every `SetCurrentLanguage`.
    Event<> LocalizationChanged;

private:
    using Texts = std::map<std::string, std::string>;

    void Read(const Sheet& sheet);
    const Texts& CurrentTexts() const;

    std::map<std::string, Texts> _textsByLanguage;
    std::vector<LocalizationName> _languages;
};

} // namespace Vornhal
