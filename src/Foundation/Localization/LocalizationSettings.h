#pragma once

#include "Engine/Data/Type.h"
#include "Foundation/Csv/Sheet.h"

namespace Vornhal {

/// The asset that lists the sheets of texts.
struct LocalizationSettings {
    std::vector<Sheet> LocSheets;

    static void Describe(Type<LocalizationSettings>& type) {
        type.Required("locSheets", &LocalizationSettings::LocSheets);
    }
};

} // namespace Vornhal
