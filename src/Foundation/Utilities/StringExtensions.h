#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vornhal {

/// Lower-cases the ASCII letters, alike in every locale.
std::string ToLower(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

/// A decimal number with an optional sign; blanks around it are allowed.
std::optional<int> TryParseInt(std::string_view text);

/// The same with a decimal point, in every locale. Only finite numbers count.
std::optional<float> TryParseFloat(std::string_view text);

/// The first run of decimal digits; empty when there is none.
std::string_view FindInteger(std::string_view text);

/// The first run of digits as a number, if there is one and it fits.
std::optional<int> TryExtractInteger(std::string_view text);

/// Like `TryExtractInteger`, but logs an error and gives 0 where that gives nothing.
int ExtractInteger(std::string_view text);

} // namespace Vornhal
