#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/Clans/ClanType.h"
#include "Engine/Services/Container.h"

namespace Vornhal::Cheats {

/// The commands of the developer console. They act on the host's services, so only a host has them.
class CheatCommands {
public:
    using Arguments = std::vector<std::string>;
    using CheatCommandHandler = std::function<std::string(const Arguments&)>;

    explicit CheatCommands(Container& game);
    CheatCommands(const CheatCommands&) = delete;

    void AddCommand(const std::string& command, CheatCommandHandler handler,
                    std::string description, std::string exampleUsage);

    /// The reply is markup.
    std::string ExecuteCommand(const std::string& command, const Arguments& args) const;

private:
    struct CheatCommandData {
        std::string Command;
        CheatCommandHandler Handler;
        std::string Description, ExampleUsage;
    };

    std::string Help() const;

    std::vector<CheatCommandData> _commands;
};

} // namespace Vornhal::Cheats
