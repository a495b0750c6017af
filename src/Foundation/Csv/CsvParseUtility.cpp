/*
 * Cuts text into lines and lines into cells by taking pieces off the front of a view until nothing
 * is left. That is why a delimiter at the very end yields no last empty piece: "a,b," gives two
 * cells.
 */
#include "Foundation/Csv/CsvParseUtility.h"

#include "Foundation/Csv/CsvReader.h"
#include "Foundation/Utilities/StringExtensions.h"

namespace Vornhal::CsvParseUtility {
namespace {

std::size_t FindOutsideQuotes(std::string_view text, char delimiter) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A doubled quote flips the state twice and so leaves it unchanged, which lets escaped
        // quotes pass without a case of their own.
        if (text[i] == '"') quoted = !quoted;
        if (text[i] == delimiter && !quoted) return i;
    }
    return text.npos;
}

/// Takes the text before `end` off the front, and the delimiter at `end` with it.
std::string_view TakeUpTo(std::string_view& text, std::size_t end) {
    const std::string_view taken = text.substr(0, end);
    text = end == text.npos ? std::string_view() : text.substr(end + 1);
    return taken;
}

} // namespace

std::vector<std::string> SplitCsvToLines(std::string_view csv) {
    const std::string text = ReplaceAll(ReplaceAll(csv, "\r\n", "\n"), "\n\r", "\n");
    std::vector<std::string> lines;
    for (std::string_view rest = text; !rest.empty();) {
        lines.emplace_back(TakeUpTo(rest, FindOutsideQuotes(rest, '\n')));
    }
    return lines;
}

std::vector<std::string> SplitCsvLineToCells(std::string_view line) {
    std::vector<std::string> cells;
    while (!line.empty()) {
        // Only a cell that begins with a quote may contain commas. Any other ends at the next
        // comma, whatever quotes it holds.
        cells.push_back(line.starts_with('"')
                            ? Unquote(TakeUpTo(line, FindOutsideQuotes(line, ',')))
                            : ReplaceAll(TakeUpTo(line, line.find(',')), "\"\"", "\""));
    }
    return cells;
}

} // namespace Vornhal::CsvParseUtility
