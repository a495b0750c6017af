#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Vornhal {

/// The key of a design-data field. It compares without regard to case.
struct DataImporterIndex {
    DataImporterIndex(std::string_view systemName, std::string_view instanceId,
                      std::string_view fieldName);

    /// A field of a system that has no instances.
    DataImporterIndex(std::string_view systemName, std::string_view fieldName)
        : DataImporterIndex(systemName, "", fieldName) {}

    std::string ToString() const;
    auto operator<=>(const DataImporterIndex&) const = default;

    std::string SystemName;
    std::string InstanceId;
    std::string FieldName;
};

} // namespace Vornhal
