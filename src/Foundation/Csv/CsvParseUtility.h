#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Splits comma-separated text whose quoted cells, unlike those of a sheet, may hold line breaks.
namespace Vornhal::CsvParseUtility {

/// Keeps empty lines, except a last one.
std::vector<std::string> SplitCsvToLines(std::string_view csv);

/// Keeps empty cells, except a last one.
std::vector<std::string> SplitCsvLineToCells(std::string_view line);

} // namespace Vornhal::CsvParseUtility
