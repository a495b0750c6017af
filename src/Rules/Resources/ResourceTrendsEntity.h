#pragma once

#include "Common/Clans/ClanSettings.h"
#include "Foundation/Model/Model.h"

namespace Vornhal::IslandResources {

/// By how much each clan's resource is changing, per island year.
class ResourceTrendsEntity final : public Model {
public:
    static constexpr std::string_view TYPE_ID = "ResourceTrendsEntity";

    explicit ResourceTrendsEntity(int id) : Model(TYPE_ID, id) { Replicate("Trends", _trends); }

    const ObservableList<float>& Trends() const { return _trends; }

    /// A trend that has not changed is not sent again.
    void UpdateClansTrend(ClanType clan, float trend) {
        if (!Math::Approximately(_trends[ToInt(clan)], trend)) _trends.Set(ToInt(clan), trend);
    }

private:
    CollectionProperty<float> _trends{ClanSettings::Count, 0.f};
};

} // namespace Vornhal::IslandResources
