#pragma once

#include <memory>

#include "Network/Protocol/DataExchangeProtocol.h"

namespace Vornhal::Network {

/// Any one request or message, with its sender. Copies share the content.
class Request {
public:
    template <WireType T>
    Request(T body)
        : _id(DataExchangeProtocol::ID_OF<T>), _body(std::make_shared<const T>(std::move(body))) {}

    ProtocolId Id() const { return _id; }
    SentBy AllowedSenders() const { return DataExchangeProtocol::SENDERS[_id]; }

    template <WireType T>
    bool Is() const {
        return _id == DataExchangeProtocol::ID_OF<T>;
    }

    /// Null for a request of another type.
    template <WireType T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(_body.get()) : nullptr;
    }

    /// Filled in by the connection that delivers the request; it never travels. Clients hear
    /// everything from the host.
    NetworkId SenderId = HOST_ID;

private:
    ProtocolId _id;
    std::shared_ptr<const void> _body;
};

} // namespace Vornhal::Network
