#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Csv/Sheet.h"

namespace Vornhal {

struct CsvRow {
    int Line = 0;
    std::vector<std::string> Cells; ///< Never empty.
};

/// Splits a sheet into rows, one a line, leaving out empty lines and those that begin with "#".
/// The separator is the first tab or semicolon of the first row, or else the comma.
std::vector<CsvRow> ReadCsv(std::string_view text);

/// Strips a cell's enclosing double quotes and makes one of each doubled quote between them.
std::string Unquote(std::string_view cell);

} // namespace Vornhal
