/*
 * Lowercases all three parts on construction, so that the defaulted comparison can work on plain
 * strings: "HP" and "hp" make the same key. `ToString` therefore shows the lowered names.
 */
#include "Foundation/DesignData/DataImporterIndex.h"

#include <fmt/format.h>

#include "Foundation/Utilities/StringExtensions.h"

namespace Vornhal {

DataImporterIndex::DataImporterIndex(std::string_view systemName, std::string_view instanceId,
                                     std::string_view fieldName)
    : SystemName(ToLower(systemName)),
      InstanceId(ToLower(instanceId)),
      FieldName(ToLower(fieldName)) {}

std::string DataImporterIndex::ToString() const {
    return fmt::format("System: {}, ID: {}, Field: {}", SystemName, InstanceId, FieldName);
}

} // namespace Vornhal
