/*
 * Turns design sheets into lists of text cells and serves them as text or numbers. The constructor
 * imports one sheet after another, and the first cell of a sheet decides its layout: with ">" it
 * may hold several systems, otherwise the whole sheet is one system. Both layouts fill the same
 * two maps, which do not change after construction. `GetInt` and `GetFloat` parse what `GetText`
 * finds, and `GetText` picks one cell from `GetData`.
 */
#include "Foundation/DesignData/DataImporterModelRepository.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Foundation/Utilities/StringExtensions.h"

namespace Vornhal {
namespace {

constexpr char SYSTEM_MARK = '>';

[[noreturn]] void Reject(const Sheet& sheet, const CsvRow& row, const std::string& reason) {
    throw DesignDataError(fmt::format("Sheet {}, line {}: {}", sheet.Name, row.Line, reason));
}

template <class Number>
Number Require(std::optional<Number> number, const DataImporterIndex& index,
               const std::string& text, std::string_view expected) {
    if (number) return *number;
    throw DesignDataError(fmt::format("{}: \"{}\" is not {}", index.ToString(), text, expected));
}

} // namespace

DataImporterModelRepository::DataImporterModelRepository(const std::vector<Sheet>& sheets) {
    for (const Sheet& sheet : sheets) Import(sheet);
}

std::span<const std::string> DataImporterModelRepository::GetData(
    const DataImporterIndex& index) const {
    // The span points into `_model`, so it must not outlive the repository.
    if (const auto found = _model.find(index); found != _model.end()) return found->second;
    Log::Error("There's no value present for index: {}!", index.ToString());
    return {};
}

std::span<const std::string> DataImporterModelRepository::GetSystemInstances(
    const std::string& systemName) const {
    const auto found = _systemInstances.find(systemName);
    if (found != _systemInstances.end()) return found->second;
    Log::Error("There's no system: {}!", systemName);
    return {};
}

const std::string& DataImporterModelRepository::GetText(const DataImporterIndex& index,
                                                        std::size_t element) const {
    const auto cells = GetData(index);
    // An unknown field arrives here as an empty span, so it is logged by `GetData` and then throws
    // as a missing value. The message counts from 1: element 0 is "value 1".
    if (element < cells.size()) return cells[element];
    throw DesignDataError(fmt::format("{}: value {} is missing", index.ToString(), element + 1));
}

int DataImporterModelRepository::GetInt(const DataImporterIndex& index, std::size_t element) const {
    const std::string& text = GetText(index, element);
    return Require(TryParseInt(text), index, text, "a whole number");
}

float DataImporterModelRepository::GetFloat(const DataImporterIndex& index,
                                            std::size_t element) const {
    const std::string& text = GetText(index, element);
    return Require(TryParseFloat(text), index, text, "a number");
}

void DataImporterModelRepository::Import(const Sheet& sheet) {
    const std::vector<CsvRow> rows = ReadCsv(sheet.Text);
    // A sheet without rows is logged and skipped, whereas a malformed one throws and ends the
    // construction.
    if (rows.empty()) {
        Log::Error("Line in document {} was null, but never should be!", sheet.Name);
        return;
    }

    const std::string& firstCell = rows.front().Cells.front();
    if (firstCell.empty()) Reject(sheet, rows.front(), "the first cell is empty");
    if (firstCell.starts_with(SYSTEM_MARK)) {
        ImportSeveralSystems(sheet, rows);
    } else {
        ImportSingleSystem(sheet, rows);
    }
}

// The header names the fields, and the first cell of each row names the instance. Successive rows
// with the same id extend the same lists: under "id,hp", the rows "orc,5" and "orc,7" store "5"
// and "7" for orc's hp and list orc once.
void DataImporterModelRepository::ImportSingleSystem(const Sheet& sheet,
                                                     std::span<const CsvRow> rows) {
    const std::vector<std::string>& header = rows.front().Cells;
    std::string instance;
    for (const CsvRow& row : rows.subspan(1)) {
        if (row.Cells.front().empty()) continue;
        // Guards the indexing by header column below. Cells beyond the header's width are ignored.
        if (row.Cells.size() < header.size()) {
            Reject(sheet, row,
                   fmt::format("the row has {} cells, the header {}", row.Cells.size(),
                               header.size()));
        }
        // `instance` starts out empty and rows with an empty id are skipped, so the first row that
        // counts opens an instance.
        if (row.Cells.front() != instance) {
            instance = row.Cells.front();
            _systemInstances[sheet.Name].push_back(instance);
        }
        for (std::size_t column = 1; column < header.size(); ++column) {
            _model[{sheet.Name, instance, header[column]}].push_back(row.Cells[column]);
        }
    }
}

// Systems may stand side by side and below one another. ">Shop" opens a system in its column; the
// cells below it are field names, each followed on its right by its values. With "price,10,20"
// under ">Shop", the field price of Shop holds "10" and "20".
void DataImporterModelRepository::ImportSeveralSystems(const Sheet& sheet,
                                                       std::span<const CsvRow> rows) {
    std::map<std::size_t, std::string> systemAtColumn;
    for (const CsvRow& row : rows) {
        for (std::size_t column = 0; column < row.Cells.size(); ++column) {
            const std::string& cell = row.Cells[column];
            if (cell.empty()) {
                // An empty cell closes the system in its column. `ReadCsv` drops empty lines, and
                // a row too short to reach the column is not looked at there, so neither of them
                // closes it.
                systemAtColumn.erase(column);
            } else if (cell.starts_with(SYSTEM_MARK)) {
                const std::string name = cell.substr(1);
                if (!systemAtColumn.emplace(column, name).second) {
                    Reject(sheet, row,
                           fmt::format("{} opens where {} is still open", name,
                                       systemAtColumn[column]));
                }
                // The instance list gets one entry, "0", while the fields are stored under an
                // empty instance id. The name must be new among all sheets imported so far.
                if (!_systemInstances.try_emplace(name, 1, "0").second) {
                    Reject(sheet, row, fmt::format("the system {} exists already", name));
                }
            } else if (systemAtColumn.contains(column)) {
                const std::string& system = systemAtColumn[column];
                // Moving `column` on keeps the first value from being examined as a cell of its
                // own. The values end at the first empty cell or at the row's end, and there may
                // be none.
                const auto first = row.Cells.begin() + std::ptrdiff_t(++column);
                const auto last = std::find(first, row.Cells.end(), "");
                // The key ignores case, so "Price" and "price" in one system count as the same
                // field.
                if (!_model.try_emplace({system, cell}, first, last).second) {
                    Reject(sheet, row, fmt::format("{} has the field {} twice", system, cell));
                }
            }
        }
    }
}

} // namespace Vornhal
