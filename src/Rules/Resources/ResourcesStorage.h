#pragma once

#include "Foundation/Storage/ModelsStorage.h"
#include "Rules/Resources/ResourceTrendsEntity.h"
#include "Rules/Resources/ResourcesEntity.h"

namespace Vornhal::IslandResources {

/// Where every device finds the game's resources.
class ResourcesStorage final : public SingleModelStorage<ResourcesEntity> {
public:
    /// 0 while no game is running.
    float operator[](ClanType clan) const {
        const auto resources = Value();
        return resources ? resources->GetResource(clan) : 0;
    }
};

using ResourceTrendsStorage = SingleModelStorage<ResourceTrendsEntity>;

} // namespace Vornhal::IslandResources
