/*
 * Builds a device from a runtime and two service containers: the application's, started in the
 * constructor, and the game's, built on top of it by LoadGame. QuorumAchieved notes the time, Step
 * waits out LoadingSeconds from there, and once the game is loaded Get resolves from its
 * container.
 */
#include "Support/Network/TestDevice.h"

#include "Foundation/FoundationServices.h"
#include "Network/NetworkServices.h"

namespace Vornhal::Network {

TestDevice::TestDevice(std::shared_ptr<Transport> transport, std::uint32_t seed, DeviceSetup setup)
    : _setup(std::move(setup)), _runtime(Watching(TestOptions(seed))) {
    const Runtime::Scope scope(_runtime);
    _runtime.Provide<Transport>(std::move(transport));
    BindFoundationServices(*_application);
    BindApplicationServices(*_application);
    if (_setup.Application) _setup.Application(*_application);
    _application->Start();

    _holderEvents += Holder()->RoomNameReceived.Subscribe([this] { _isAdmitted = true; });
    _holderEvents += Holder()->QuorumAchieved.Subscribe([this] { _loadingSince = _runtime.Now(); });
}

TestDevice::~TestDevice() {
    const Runtime::Scope scope(_runtime);
    // The game's container points to the application's, so it must go first.
    _game.reset();
    _application.reset();
}

void TestDevice::Send(Request request) {
    Do([&] { GetConnection().SendRequest(std::move(request)); });
}

void TestDevice::FindAndJoin() {
    const auto discovery = Get<ServiceDiscoveryHandler>();
    // Subscribing comes before the search starts, so that no result is missed. The subscription
    // replaces that of an earlier search.
    _search = discovery->DiscoveryFinished.Subscribe([this](const ConnectionParams& room) {
        if (room.IsValid) Holder()->Join(room);
    });
    discovery->LookForServer();
}

void TestDevice::FindAndSpectate() {
    const auto discovery = Get<ServiceDiscoveryHandler>();
    _search = discovery->SpectatorDiscoveryFinished.Subscribe([this](const auto& rooms) {
        if (!rooms.empty()) Holder()->Join(rooms.front().ToConnectionParams());
    });
    discovery->ListAllServers();
}

void TestDevice::Leave() {
    const Runtime::Scope scope(_runtime);
    Holder()->DisposeConnection();
    _game.reset();
    // Without this, a device that leaves while it is loading would still load the game in a later
    // Step.
    _loadingSince.reset();
    _isAdmitted = false;
}

void TestDevice::Step(float delta) {
    if (IsFrozen) return;
    // With a quorum at 10 seconds and LoadingSeconds at 1.5, the first Step that begins at 11.5 or
    // later loads the game, before that frame runs.
    if (_loadingSince && _runtime.Now() >= *_loadingSince + LoadingSeconds) LoadGame();
    _runtime.Step(delta);
}

SimulatedTransport& TestDevice::Line() {
    // Both casts throw std::bad_cast on a device that has real sockets, as its transport has no
    // tap.
    return dynamic_cast<SimulatedTransport&>(Tap().Line());
}

TappedTransport& TestDevice::Tap() {
    return dynamic_cast<TappedTransport&>(_runtime.Use<Transport>());
}

void TestDevice::LoadGame() {
    const Runtime::Scope scope(_runtime);
    _loadingSince.reset();
    _game.emplace(&*_application);
    BindGameServices(*_game);
    // Game has to be set by now, since calling an empty std::function throws; Application may be
    // left empty.
    _setup.Game(*_game);
    _game->Start();
    Holder()->ReportGameSceneLoaded();
}

} // namespace Vornhal::Network
