/*
 * Finds the options under a prefix by binary search, so the options must be sorted by plain
 * character order. The result is a view into the caller's own strings.
 */
#include "Foundation/Utilities/Autocompletion.h"

#include <algorithm>

namespace Vornhal::Autocompletion {

std::span<const std::string> SuggestOptions(std::string_view prefix,
                                            std::span<const std::string> orderedOptions,
                                            std::size_t limit) {
    if (prefix.empty()) return {};
    const auto head = [&](std::string_view option) { return option.substr(0, prefix.size()); };
    const auto matches = std::ranges::equal_range(orderedOptions, prefix, {}, head);
    return {matches.begin(), std::min(limit, matches.size())};
}

} // namespace Vornhal::Autocompletion
