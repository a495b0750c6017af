#pragma once

#include "Rules/Clans/ClanEntity.h"
#include "Rules/Events/IslandEventCollectionEntity.h"
#include "Rules/Pause/ManualPauseEntity.h"
#include "Rules/Pause/SystemPauseEntity.h"
#include "Rules/Resources/ResourceTrendsEntity.h"
#include "Rules/Resources/ResourcesEntity.h"
#include "Rules/Votes/VotesEntity.h"

namespace Vornhal::Game {

/// The root of the replicated game. It is only references, each empty until its entity arrives,
/// and its presenter follows them to put the game on screen.
class RootEntity final : public Model {
public:
    static constexpr std::string_view TYPE_ID = "RootEntity";

    template <class Entity>
    using Reference = SingleProperty<std::shared_ptr<Entity>>;

    explicit RootEntity(int id) : Model(TYPE_ID, id) {
        Replicate("Clans", Clans);
        Replicate("IslandEvents", IslandEvents);
        Replicate("Votes", Votes);
        Replicate("Resources", Resources);
        Replicate("Trends", Trends);
        Replicate("ManualPause", ManualPause);
        Replicate("SystemPause", SystemPause);
    }

    CollectionProperty<Vornhal::Clans::ClanPtr> Clans;
    Reference<Vornhal::IslandEvents::IslandEventCollectionEntity> IslandEvents;
    Reference<Vornhal::Votes::VotesEntity> Votes;
    Reference<IslandResources::ResourcesEntity> Resources;
    Reference<IslandResources::ResourceTrendsEntity> Trends;
    Reference<Pause::ManualPauseEntity> ManualPause;
    Reference<Pause::SystemPauseEntity> SystemPause;
};

} // namespace Vornhal::Game
