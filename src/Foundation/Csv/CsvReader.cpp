/*
 * Reads a sheet line by line, so a quoted cell cannot span lines here. The first line that is
 * neither empty nor a comment settles the separator for the whole sheet, and each kept line is
 * then split and its cells unquoted.
 */
#include "Foundation/Csv/CsvReader.h"

#include <optional>

#include "Foundation/Utilities/StringExtensions.h"

namespace Vornhal {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    return line;
}

char FindSeparator(std::string_view line) {
    const std::size_t position = line.find_first_of("\t;");
    return position == line.npos ? ',' : line[position];
}

/// The position of the quote that closes the one with which the text begins.
std::size_t FindClosingQuote(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        // A backslash or a doubled quote hides the character after it, so neither can close the
        // cell. `Unquote` later merges doubled quotes but leaves backslashes in place.
        if (text[i] == '\\' || text.substr(i, 2) == "\"\"") {
            ++i;
        } else if (text[i] == '"') {
            return i;
        }
    }
    return text.npos;
}

std::vector<std::string> SplitCells(std::string_view line, char separator) {
    std::vector<std::string> cells;
    while (true) {
        // The search starts at the closing quote, so "a;b";c splits after the quoted part. With no
        // closing quote it starts at `npos`, finds nothing, and the rest of the line becomes one
        // cell.
        const std::size_t end =
            line.find(separator, line.starts_with('"') ? FindClosingQuote(line) : 0);
        cells.push_back(Unquote(line.substr(0, end)));
        if (end == line.npos) return cells;
        line.remove_prefix(end + 1);
    }
}

} // namespace

std::vector<CsvRow> ReadCsv(std::string_view text) {
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());

    std::vector<CsvRow> rows;
    std::optional<char> separator;
    // Skipped lines are counted too, so that `Line` matches the line in the file.
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = TakeLine(text);
        if (line.empty() || line.starts_with('#')) continue;
        if (!separator) separator = FindSeparator(line);
        rows.push_back({number, SplitCells(line, *separator)});
    }
    return rows;
}

std::string Unquote(std::string_view cell) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (cell.size() < 2 || !cell.starts_with('"') || !cell.ends_with('"')) return std::string(cell);
    return ReplaceAll(cell.substr(1, cell.size() - 2), "\"\"", "\"");
}

} // namespace Vornhal
