#pragma once

#include "Common/Clans/ClanSettings.h"
#include "Foundation/Model/Model.h"

namespace Vornhal::IslandResources {

/// The five clan resources, kept within 0..100 and indexed by clan.
class ResourcesEntity final : public Model {
public:
    static constexpr std::string_view TYPE_ID = "ResourcesEntity";
    static constexpr float DEFAULT_RESOURCES_AMOUNT = 50;
    static constexpr float MAX_RESOURCES_AMOUNT = 100;

    explicit ResourcesEntity(int id) : Model(TYPE_ID, id) { Replicate("Resources", _resources); }

    const ObservableList<float>& Resources() const { return _resources; }
    float GetResource(ClanType clan) const { return _resources[ToInt(clan)]; }
    void SetResource(ClanType clan, float value);

    /// The leader, and the clans after it that have as good as the same. Never empty.
    std::vector<ClanType> GetClansWithMostResources() const;

    /// Richest first. Clans that have as good as the same come in random order.
    PerClan<ClanType> ClansSortedByResources() const;

    /// Raised on every write that leaves a clan at zero, not only the first.
    Event<ClanType> ResourcesDropToZero;

private:
    CollectionProperty<float> _resources{ClanSettings::Count, DEFAULT_RESOURCES_AMOUNT};
};

} // namespace Vornhal::IslandResources
