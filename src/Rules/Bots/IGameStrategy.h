#pragma once

namespace Vornhal::Bots {

/// One concern of a computer player.
class IGameStrategy {
public:
    virtual ~IGameStrategy() = default;

    /// Lets that many seconds pass, and acts if the time has come.
    virtual void Tick(float timePassed) = 0;
};

} // namespace Vornhal::Bots
