/*
 * Each change of the island's current event arms the continue command again and takes the list of
 * awaited clans away. Running the command starts the listening for progress and tells the host.
 */
#include "Rules/Events/IslandEventsController.h"

namespace Vornhal::IslandEvents {

using namespace Network;

IslandEventsController::IslandEventsController(IConnection& connection,
                                               const IslandEventsStorage& storage)
    : _connection(connection), _continue([this] { SendContinue(); }) {
    _entityEvents +=
        storage.Added.Subscribe([this](const std::shared_ptr<IslandEventCollectionEntity>& entity) {
            _entityEvents += entity->GetProperty<int>("Current").Subscribe(
                [this](int) { OnCurrentEventChanged(); });
        });
}

void IslandEventsController::OnCurrentEventChanged() {
    _continue.Arm();
    _progress.Dispose();
    QuorumChanged.Raise(std::nullopt);
}

void IslandEventsController::SendContinue() {
    // Subscribed before the request is sent, so that progress sent in answer to it finds a
    // listener.
    _progress = _connection.On<QuorumProgressMessage>([this](const QuorumProgressMessage& message) {
        QuorumChanged.Raise(ClansFromMask(message.ClansMask));
    });
    _connection.SendRequest(ContinueIslandEventRequest());
}

} // namespace Vornhal::IslandEvents
