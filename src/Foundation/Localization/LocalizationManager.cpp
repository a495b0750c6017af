/*
 * Keeps the texts by language and lowercase key, and looks them up for the current language. The
 * constructor reads the sheets first, because both the languages' names and the check of the
 * stored preference depend on them. The current language is no member: it lives in the preferences
 * and is read from there on each lookup. For a missing text `Localize` logs a warning and returns
 * a visible marker, while `TryLocalize` returns nothing.
 */
#include "Foundation/Localization/LocalizationManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Preferences.h"
#include "Foundation/Utilities/StringExtensions.h"

namespace Vornhal {
namespace {

constexpr auto LANGUAGE_PREFERENCE = "CurrentLanguage";

void StoreLanguage(const std::string& code) {
    Preferences::SetString(LANGUAGE_PREFERENCE, code);
    Preferences::Save();
}

[[noreturn]] void Reject(const Sheet& sheet, const CsvRow& row, std::string_view reason) {
    throw std::runtime_error(fmt::format("Sheet {}, line {}: {}", sheet.Name, row.Line, reason));
}

} // namespace

LocalizationManager::LocalizationManager(const std::vector<Sheet>& sheets) {
    for (const Sheet& sheet : sheets) Read(sheet);

    for (LocalizationName& language : _languages) {
        const Texts& texts = _textsByLanguage[language.Code];
        if (!texts.contains(LANGUAGE_ID)) {
            throw std::runtime_error(fmt::format("The language \"{}\" has no name", language.Code));
        }
        // A language's name is itself a text, stored in that language under `LANGUAGE_ID`.
        language.Name = texts.at(LANGUAGE_ID);
    }
    // A stored code that no sheet offers would make `CurrentTexts` throw, so the default replaces
    // it.
    if (!_textsByLanguage.contains(Preferences::GetString(LANGUAGE_PREFERENCE))) {
        StoreLanguage(DEFAULT_LANGUAGE);
    }
}

std::string LocalizationManager::CurrentLanguage() const {
    return Preferences::GetString(LANGUAGE_PREFERENCE, DEFAULT_LANGUAGE);
}

// `code` must match a language as it was read, in lowercase; with any other, the next `Localize`
// throws. It is stored before the event is raised, so that listeners already get texts in the new
// language.
void LocalizationManager::SetCurrentLanguage(const std::string& code) {
    StoreLanguage(code);
    LocalizationChanged.Raise();
}

std::vector<std::string> LocalizationManager::LocalizationKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : CurrentTexts()) keys.push_back(key);
    return keys;
}

std::string LocalizationManager::Localize(std::string_view key) const {
    const std::string lowerKey = ToLower(key);
    const Texts& texts = CurrentTexts();
    const auto found = texts.find(lowerKey);
    if (found != texts.end() && !found->second.empty()) return found->second;

    Log::Warning("Translation {}: {}", found == texts.end() ? "not found" : "empty", lowerKey);
    // If "Menu.Play" has no text, this gives "<?menu.play?>".
    return "<?" + lowerKey + "?>";
}

std::string LocalizationManager::Localize(std::initializer_list<std::string_view> keyParts) const {
    // The parts "menu" and "play" look up "menu.play".
    return Localize(fmt::to_string(fmt::join(keyParts, ".")));
}

std::optional<std::string> LocalizationManager::TryLocalize(std::string_view key) const {
    return TryLocalize(key, CurrentLanguage());
}

std::optional<std::string> LocalizationManager::TryLocalize(std::string_view key,
                                                            const std::string& language) const {
    const auto texts = _textsByLanguage.find(language);
    // Unlike `CurrentTexts`, this treats an unknown language as a missing text and does not throw.
    if (texts == _textsByLanguage.end()) return std::nullopt;
    const auto found = texts->second.find(ToLower(key));
    if (found == texts->second.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

void LocalizationManager::Read(const Sheet& sheet) {
    const std::vector<CsvRow> rows = ReadCsv(sheet.Text);
    if (rows.empty()) {
        Log::Error("Line was null for locSheet: {}", sheet.Name);
        return;
    }

    // For each column its language's texts; none for the columns before the first language.
    std::vector<Texts*> columns;
    bool hasLanguage = false;
    for (const std::string& cell : rows.front().Cells) {
        hasLanguage |= !cell.empty();
        const std::string code = ToLower(cell);
        // Has to come before the next line, whose `[]` creates the entry; after it, the code would
        // always look known and the language would never be listed. The check also keeps a
        // language found in several sheets from being listed twice.
        if (hasLanguage && !_textsByLanguage.contains(code)) _languages.push_back({code});
        // These pointers rely on the map leaving its elements in place while later languages are
        // added.
        columns.push_back(hasLanguage ? &_textsByLanguage[code] : nullptr);
    }
    if (!hasLanguage) Reject(sheet, rows.front(), "the header names no language");

    // The header passes through this loop too, and is skipped for want of a key when its first
    // cell is empty.
    for (const CsvRow& row : rows) {
        const std::string key = ToLower(row.Cells.front());
        if (key.empty() || key.starts_with("//")) continue;
        // Guards the indexing of `columns`. A shorter row is allowed and leaves its key without a
        // text in the remaining languages.
        if (row.Cells.size() > columns.size()) Reject(sheet, row, "more cells than the header has");
        for (std::size_t column = 0; column < row.Cells.size(); ++column) {
            // The first text for a key wins, within a sheet and across sheets, so the order of the
            // sheets matters.
            if (columns[column]) columns[column]->try_emplace(key, row.Cells[column]);
        }
    }
}

const LocalizationManager::Texts& LocalizationManager::CurrentTexts() const {
    const std::string language = CurrentLanguage();
    const auto found = _textsByLanguage.find(language);
    if (found == _textsByLanguage.end()) throw std::out_of_range("Language not found: " + language);
    return found->second;
}

} // namespace Vornhal
