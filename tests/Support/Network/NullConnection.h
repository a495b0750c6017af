#pragma once

#include "Network/Connection/IConnection.h"

namespace Vornhal::Network {

/// A connection that sends nothing and hears nothing, for a test of something that needs one.
class NullConnection : public IConnection {
public:
    void SendRequest(Request) override {}
    void Dispose() override {}
    NetworkId LocalId() const override { return 0; }
    bool IsHost() const override { return false; }
    bool IsSpectator() const override { return false; }
    std::string LocalIp() const override { return {}; }
};

} // namespace Vornhal::Network
