#pragma once

#include "Engine/Net/Simulated/SimulatedTransport.h"
#include "Engine/Services/Container.h"
#include "Network/Connection/ConnectionHolder.h"
#include "Network/Rooms/ServiceDiscoveryHandler.h"
#include "Support/Engine/TestRuntime.h"
#include "Support/Network/TappedTransport.h"

namespace Vornhal::Network {

/// What a test adds to each device, after the foundation's and the network's own services
/// have been bound.
struct DeviceSetup {
    std::function<void(Container&)> Application;
    /// Must bind `IModelFactory`, and `IslandTimeSettings` unless the application has.
    std::function<void(Container&)> Game;
};

/// A device without scenes: a runtime, the application's services and, once its room has started
/// loading, a game's. Any logged error that the test does not take fails it.
class TestDevice : public LogWatch {
public:
    /// Makes the device current until the end of the expression in which it is used.
    template <class T>
    class Access {
    public:
        Access(Runtime& runtime, Container& services) : _scope(runtime), _services(services) {}

        T* operator->() const { return &_services.Resolve<T>(); }
        T& operator*() const { return *operator->(); }

    private:
        Runtime::Scope _scope;
        Container& _services;
    };

    TestDevice(std::shared_ptr<Transport> transport, std::uint32_t seed, DeviceSetup setup);
    ~TestDevice();

    /// One of the device's services: `device.Get<ConnectionHolder>()->SendStartRequest()`.
    template <class T>
    Access<T> Get() {
        return {_runtime, _game ? *_game : *_application};
    }

    /// Runs a function with the device current.
    decltype(auto) Do(auto function) {
        const Runtime::Scope scope(_runtime);
        return function();
    }

    Access<ConnectionHolder> Holder() { return Get<ConnectionHolder>(); }

    /// The latest connection, even if it has been closed.
    IConnection& GetConnection() { return *Get<ConnectionFactory>()->Installed(); }
    NetworkId Id() { return GetConnection().LocalId(); }
    void Send(Request request);

    /// Listens for a room, and joins the first with a free seat or spectates the first listed.
    void FindAndJoin();
    void FindAndSpectate();

    /// Whether the host has told this device the name of its room.
    bool IsAdmitted() const { return _isAdmitted; }
    bool IsInGame() const { return _game.has_value(); }

    /// Closes the connection and ends the game's services.
    void Leave();

    void Step(float delta);

    Runtime& GetRuntime() { return _runtime; }

    /// For cutting the device off, slowing it or putting it to sleep. Simulated devices only.
    SimulatedTransport& Line();

    /// For frames that the device's own code would not send, or that did not come over the line.
    /// Simulated devices only.
    TappedTransport& Tap();

    /// How long the game takes to load. Even at 0 it takes until the next frame.
    float LoadingSeconds = 0;

    /// A frozen device runs no frames, though its network thread goes on.
    bool IsFrozen = false;

private:
    void LoadGame();

    DeviceSetup _setup;
    Runtime _runtime;
    std::optional<Container> _application{std::in_place};
    std::optional<Container> _game;
    std::optional<double> _loadingSince;
    bool _isAdmitted = false;
    Subscription _search;
    Subscriptions _holderEvents;
};

} // namespace Vornhal::Network
