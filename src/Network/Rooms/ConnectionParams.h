#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vornhal::Network {

/// A room to join, or what a search that found none has heard.
struct ConnectionParams {
    ConnectionParams(std::string ip, std::uint16_t port, bool isSpectator)
        : Ip(std::move(ip)), Port(port), IsValid(true), IsSpectator(isSpectator) {}

    explicit ConnectionParams(std::vector<std::string> usedServerNames)
        : UsedServerNames(std::move(usedServerNames)) {}

    std::string Ip;
    std::uint16_t Port = 0;
    bool IsValid = false;
    std::vector<std::string> UsedServerNames;
    bool IsSpectator = false;
};

} // namespace Vornhal::Network
