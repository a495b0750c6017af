#pragma once

#include "Foundation/Model/Model.h"
#include "Foundation/Storage/ModelsStorage.h"
#include "Rules/Events/IslandEventCollection.h"

namespace Vornhal::IslandEvents {

/// Which event is on the island now. Only its number travels: every device has the table.
class IslandEventCollectionEntity final : public Model {
public:
    static constexpr std::string_view TYPE_ID = "IslandEventCollectionEntity";
    static constexpr int NO_EVENT = -1;

    IslandEventCollectionEntity(int id, const IslandEventCollection& events)
        : Model(TYPE_ID, id), _events(events) {
        Replicate("Current", _current);
    }

    int Current() const { return _current.Value(); }
    void SetCurrent(int eventId) { _current.SetValue(eventId); }

    /// Null for `NO_EVENT`.
    const IslandEvent* GetIslandEvent(int eventId) const { return _events.Find(eventId); }

private:
    const IslandEventCollection& _events;
    SingleProperty<int> _current{NO_EVENT};
};

using IslandEventsStorage = SingleModelStorage<IslandEventCollectionEntity>;

} // namespace Vornhal::IslandEvents
