#pragma once

#include <map>
#include <span>
#include <stdexcept>

#include "Foundation/Csv/CsvReader.h"
#include "Foundation/DesignData/DataImporterIndex.h"

namespace Vornhal {

/// A sheet that cannot be imported, or a value that is missing or malformed.
struct DesignDataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The design-data store: lists of text cells by system, instance and field.
class DataImporterModelRepository {
public:
    explicit DataImporterModelRepository(const std::vector<Sheet>& sheets);

    /// Logs an error and gives no cells for a field that no sheet has.
    std::span<const std::string> GetData(const DataImporterIndex& index) const;

    /// The instance ids in sheet order. Here the name's case matters.
    std::span<const std::string> GetSystemInstances(const std::string& systemName) const;

    /// One cell of a field, read alike in every locale. These throw `DesignDataError`.
    const std::string& GetText(const DataImporterIndex& index, std::size_t element = 0) const;
    int GetInt(const DataImporterIndex& index, std::size_t element = 0) const;
    float GetFloat(const DataImporterIndex& index, std::size_t element = 0) const;

private:
    void Import(const Sheet& sheet);
    void ImportSingleSystem(const Sheet& sheet, std::span<const CsvRow> rows);
    void ImportSeveralSystems(const Sheet& sheet, std::span<const CsvRow> rows);

    std::map<DataImporterIndex, std::vector<std::string>> _model;
    std::map<std::string, std::vector<std::string>> _systemInstances;
};

} // namespace Vornhal
