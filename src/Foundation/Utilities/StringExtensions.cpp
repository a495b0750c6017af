/*
 * Searches text and reads numbers from it without regard to locale. Both number parsers share one
 * template, and the extracting functions first cut out a run of digits and then parse that. Views
 * that come back point into the caller's text.
 */
#include "Foundation/Utilities/StringExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/Core/Log.h"

namespace Vornhal {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view BLANKS = " \t";

// Clamps the position, so a failed search (`npos`) gives an empty view instead of a throw.
std::string_view From(std::string_view text, std::size_t position) {
    return text.substr(std::min(position, text.size()));
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = From(text, text.find_first_not_of(BLANKS));
    // For blank text `npos + 1` wraps to 0 and leaves nothing, which then fails to parse.
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12a" fails.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 forever.
    for (std::size_t found; !what.empty() && (found = text.find(what)) != text.npos;) {
        result.append(text.substr(0, found)).append(with);
        text.remove_prefix(found + what.size());
    }
    return result.append(text);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

// Signs are left out: "a-12b" gives "12".
std::string_view FindInteger(std::string_view text) {
    text = From(text, text.find_first_of(DIGITS));
    return text.substr(0, text.find_first_not_of(DIGITS));
}

std::optional<int> TryExtractInteger(std::string_view text) {
    return TryParseInt(FindInteger(text));
}

int ExtractInteger(std::string_view text) {
    if (const auto number = TryExtractInteger(text)) return *number;
    if (FindInteger(text).empty()) {
        Log::Error("There's no number in the text: {}", text);
    } else {
        Log::Error("The number in the text is too large: {}", text);
    }
    return 0;
}

} // namespace Vornhal
