#pragma once

#include "Engine/Data/Type.h"
#include "Engine/Images/Sprite.h"

namespace Vornhal::IslandEvents {

/// What one event looks like. Its numbers are in the design data, under the same id.
struct IslandEventDataset {
    std::string Id;
    Sprite Image;
    std::string EventScene;

    static void Describe(Type<IslandEventDataset>& type) {
        type.Required("id", &IslandEventDataset::Id)
            .Field("image", &IslandEventDataset::Image)
            .Field("eventScene", &IslandEventDataset::EventScene);
    }
};

/// The asset that lists every event of the game.
struct IslandEventCollectionDataset {
    std::vector<IslandEventDataset> IslandEvents;

    static void Describe(Type<IslandEventCollectionDataset>& type) {
        type.Required("islandEvents", &IslandEventCollectionDataset::IslandEvents);
    }
};

} // namespace Vornhal::IslandEvents
