#pragma once

#include "Engine/Data/Type.h"
#include "Foundation/Csv/Sheet.h"

namespace Vornhal {

/// The asset that lists the design sheets, in the order of their import.
struct DataImporterSettings {
    std::vector<Sheet> RawData;

    static void Describe(Type<DataImporterSettings>& type) {
        type.Required("rawData", &DataImporterSettings::RawData);
    }
};

} // namespace Vornhal
