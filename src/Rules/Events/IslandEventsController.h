#pragma once

#include "Foundation/Presentation/Command.h"
#include "Network/Connection/IConnection.h"
#include "Rules/Events/IslandEventCollectionEntity.h"

namespace Vornhal::IslandEvents {

/// The local player's side of an event, on every device.
class IslandEventsController {
public:
    /// Nothing while the list is not to be shown.
    using AwaitedClans = std::optional<std::vector<ClanType>>;

    IslandEventsController(Network::IConnection& connection, const IslandEventsStorage& storage);

    /// Tells the host that this player has read the event. It runs once an event.
    Command<>& ContinueIslandEventCommand() { return _continue; }

    /// Who has yet to continue, from this player's own continue until the event changes.
    Event<const AwaitedClans&> QuorumChanged;

private:
    void OnCurrentEventChanged();
    void SendContinue();

    Network::IConnection& _connection;
    SingleUseCommand<> _continue;
    Subscriptions _entityEvents;
    Subscription _progress;
};

} // namespace Vornhal::IslandEvents
