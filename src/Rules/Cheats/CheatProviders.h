#pragma once

#include <vector>

// All that the developer console may do to the rules. They are bound on the host alone.
namespace Vornhal::Cheats {

class IEventsCheatsProvider {
public:
    virtual ~IEventsCheatsProvider() = default;

    /// The next planned event becomes this one.
    virtual void SetNextEventCheat(int eventId) = 0;
};

class IVotesCheatsProvider {
public:
    virtual ~IVotesCheatsProvider() = default;

    /// Opens a voting on exactly these subjects. Throws, and opens nothing, if one is unknown.
    virtual void StartVotesCheat(const std::vector<int>& ids) = 0;
};

class IGodmodeCheatProvider {
public:
    virtual ~IGodmodeCheatProvider() = default;

    /// While it is on, a resource at zero does not lose the game.
    virtual void SetGodmode(bool isActive) = 0;
};

} // namespace Vornhal::Cheats
