#pragma once

#include "Network/Connection/ClientConnection.h"
#include "Network/Connection/ServerConnection.h"

namespace Vornhal::Network {

/// Makes connections, and keeps the latest for the game scene that will be built on it.
class ConnectionFactory {
public:
    ConnectionFactory(Transport& transport, ThreadSystem& threadSystem)
        : _transport(transport), _threadSystem(threadSystem) {}

    std::shared_ptr<ServerConnection> Create(const std::string& serverName) {
        return Install<ServerConnection>(serverName);
    }

    std::shared_ptr<ClientConnection> Create(const ConnectionParams& parameters) {
        return Install<ClientConnection>(parameters);
    }

    /// The latest connection, even if it has been closed since; null before the first.
    const std::shared_ptr<Connection>& Installed() const { return _installed; }

private:
    template <class Kind>
    std::shared_ptr<Kind> Install(const auto& argument) {
        auto connection = std::make_shared<Kind>(_transport, _threadSystem, argument);
        _installed = connection;
        return connection;
    }

    Transport& _transport;
    ThreadSystem& _threadSystem;
    std::shared_ptr<Connection> _installed;
};

} // namespace Vornhal::Network
