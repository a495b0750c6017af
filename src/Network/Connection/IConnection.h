#pragma once

#include "Engine/Reactive/Event.h"
#include "Network/Protocol/Request.h"

namespace Vornhal::Network {

/// This device's part in a game, as game code sees it. Events are raised on the main thread, at the
/// end of the update pass.
class IConnection {
public:
    virtual ~IConnection() = default;

    /// A client sends to the host. The host sends to everybody, itself included.
    virtual void SendRequest(Request request) = 0;

    /// Closes the connection. What was sent still arrives. The host still delivers what has
    /// arrived, its own requests among them; a client delivers nothing more.
    virtual void Dispose() = 0;

    /// 0 on a client until the host has accepted it.
    virtual NetworkId LocalId() const = 0;
    virtual bool IsHost() const = 0;
    virtual bool IsSpectator() const = 0;
    virtual std::string LocalIp() const = 0;

    /// Hears one type of request. The handler takes `(const T&, NetworkId sender)`, `(const T&)`
    /// or nothing.
    template <WireType T, class Handler>
    Subscription On(Handler handler) const {
        return RequestReceived.Subscribe([handler = std::move(handler)](const Request& request) {
            const T* body = request.As<T>();
            if (!body) return;
            if constexpr (std::invocable<const Handler&, const T&, NetworkId>) {
                handler(*body, request.SenderId);
            } else if constexpr (std::invocable<const Handler&, const T&>) {
                handler(*body);
            } else {
                handler();
            }
        });
    }

    template <WireType T>
    Subscription On(auto* target, auto method) const {
        return On<T>(std::bind_front(method, target));
    }

    Event<const Request&> RequestReceived;
    /// On the host only: a player was admitted.
    Event<NetworkId> PlayerConnected;
    /// On the host, a player has dropped. On a client, the host was lost before the game's end.
    Event<NetworkId> PlayerDisconnected;
};

} // namespace Vornhal::Network
