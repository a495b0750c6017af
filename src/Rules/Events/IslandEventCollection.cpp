/*
 * Builds the table of island events from two sources: the asset names the events and their
 * pictures and scenes, the imported sheet gives texts, numbers and settings. Mismatches between
 * the two stop the construction with a DesignDataError, so a game does not start on half a table.
 */
#include "Rules/Events/IslandEventCollection.h"

#include <fmt/format.h>

#include "Foundation/Utilities/StringExtensions.h"
#include "Rules/Events/IslandEventCollectionDataset.h"

namespace Vornhal::IslandEvents {
namespace {

constexpr auto EVENTS_SYSTEM = "IslandEvent";
constexpr auto SETTINGS_SYSTEM = "Event Settings";

IslandEvent ImportEvent(const IslandEventDataset& dataset,
                        const DataImporterModelRepository& store) {
    // The sheet is addressed by the asset's textual id, while the game uses the integer extracted
    // from it.
    IslandEvent event{.Id = ExtractInteger(dataset.Id),
                      .LocId = store.GetText({EVENTS_SYSTEM, dataset.Id, "LocId"}),
                      .Image = dataset.Image,
                      .EventScene = dataset.EventScene};
    for (const ClanType clan : ClanSettings::ClansByIndex) {
        event.ResourcesModification[ToInt(clan)] =
            store.GetInt({EVENTS_SYSTEM, dataset.Id, ToResourceName(clan)});
    }
    return event;
}

} // namespace

// The interval is at least 1, because PlanEventYears steps by it and would never end at 0. The
// probability is a percentage in the sheet: 40 becomes 0.4.
IslandEventCollection::IslandEventCollection(const IslandEventCollectionDataset& dataset,
                                             const DataImporterModelRepository& store)
    : _interval(std::max(store.GetInt({SETTINGS_SYSTEM, "Interval"}), 1)),
      _probability(store.GetFloat({SETTINGS_SYSTEM, "Probability"}) / 100) {
    for (const IslandEventDataset& entry : dataset.IslandEvents) {
        IslandEvent event = ImportEvent(entry, store);
        // Compares the extracted numbers, so two different textual ids with the same number also
        // collide. Otherwise Find would only ever reach the first of them.
        if (Find(event.Id)) {
            throw DesignDataError(fmt::format("Two island events have the number {}", event.Id));
        }
        _events.push_back(std::move(event));
    }

    const std::size_t inSheet = store.GetSystemInstances(EVENTS_SYSTEM).size();
    // Only a shortage is caught by this count: 12 events in the sheet and 10 in the asset throw,
    // the reverse passes here.
    if (_events.size() < inSheet) {
        throw DesignDataError(fmt::format("The sheet has {} island events, the asset only {}",
                                          inSheet, _events.size()));
    }
}

// The result points into the vector, so it holds only while the vector is unchanged. An unknown
// number gives null, which callers must test.
const IslandEvent* IslandEventCollection::Find(int eventId) const {
    const auto found = std::ranges::find(_events, eventId, &IslandEvent::Id);
    return found == _events.end() ? nullptr : &*found;
}

} // namespace Vornhal::IslandEvents
