#pragma once

#include <stdexcept>
#include <string_view>
#include <system_error>

namespace Vornhal {

/// A socket could not be opened or used. `Reason` is what a player can be told.
class NetworkError : public std::runtime_error {
public:
    enum class Cause { PortTaken, NoNetwork, Other };

    /// `attempt` completes the sentence "Could not ...".
    NetworkError(std::string_view attempt, std::errc code);

    Cause Reason() const { return _reason; }

private:
    Cause _reason;
};

} // namespace Vornhal
