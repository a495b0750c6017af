#pragma once

#include <span>
#include <string>

namespace Vornhal {
class LocalizationManager;
}

namespace Vornhal::Network {

/// Names a new room with a word in the host's language and a Roman numeral.
class ServerNamesGenerator {
public:
    explicit ServerNamesGenerator(const LocalizationManager& localization)
        : _localization(localization) {}

    /// A name that is not among those heard; any name once all of them are.
    std::string GetUniqueRoomName(std::span<const std::string> usedNames = {}) const;

private:
    std::string GenerateRoomName() const;

    const LocalizationManager& _localization;
};

} // namespace Vornhal::Network
