#pragma once

#include <memory>
#include <string_view>

#include "Foundation/Model/Model.h"

namespace Vornhal::Network {

/// Makes the empty entity that a client fills from the host's patch.
class IModelFactory {
public:
    virtual ~IModelFactory() = default;

    /// Throws for a type that it does not know.
    virtual std::shared_ptr<Model> Create(std::string_view type, int id) = 0;
};

} // namespace Vornhal::Network
