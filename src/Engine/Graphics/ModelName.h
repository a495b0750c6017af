#pragma once

#include <string>

#include "Engine/Data/Reader.h"

namespace Vornhal {

/// A field that names a model. Reading it checks that the file is there, and builds nothing.
struct ModelName {
    static ModelName FromData(const DataNode& node, const ReadContext& context);

    std::string Text;
};

} // namespace Vornhal
