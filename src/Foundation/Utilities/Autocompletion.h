#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Vornhal::Autocompletion {

/// The first `limit` of the sorted options that begin with the prefix; none for an empty prefix.
std::span<const std::string> SuggestOptions(std::string_view prefix,
                                            std::span<const std::string> orderedOptions,
                                            std::size_t limit);

} // namespace Vornhal::Autocompletion
