#pragma once

#include "Common/Clans/ClanSettings.h"
#include "Engine/Images/Sprite.h"
#include "Foundation/DesignData/DataImporterModelRepository.h"

namespace Vornhal::IslandEvents {

struct IslandEventCollectionDataset;

/// Something that can befall the island.
struct IslandEvent {
    int Id = 0;
    /// The stem of its text keys.
    std::string LocId;
    Sprite Image;
    /// The path of its story scene; empty when it has none.
    std::string EventScene;
    PerClan<int> ResourcesModification{};
};

/// Every island event, and how often they strike: the asset, completed from the design data.
class IslandEventCollection {
public:
    IslandEventCollection(const IslandEventCollectionDataset& dataset,
                          const DataImporterModelRepository& store);

    /// In the asset's order.
    const std::vector<IslandEvent>& All() const { return _events; }

    /// Null for an unknown number.
    const IslandEvent* Find(int eventId) const;

    /// The years from one candidate year to the next, at least 1.
    int IslandEventInterval() const { return _interval; }

    /// The chance, within 0..1, that a candidate year gets an event.
    float IslandEventProbability() const { return _probability; }

private:
    int _interval;
    float _probability;
    std::vector<IslandEvent> _events;
};

} // namespace Vornhal::IslandEvents
