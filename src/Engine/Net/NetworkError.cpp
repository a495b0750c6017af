/*
 * Builds the error text from the attempt and the system's own message for the code, and sorts the
 * code into the few causes a player can be told.
 */
#include "Engine/Net/NetworkError.h"

#include <fmt/format.h>

namespace Vornhal {
namespace {

NetworkError::Cause CauseOf(std::errc code) {
    switch (code) {
    case std::errc::address_in_use: return NetworkError::Cause::PortTaken;
    case std::errc::network_down:
    case std::errc::network_unreachable:
    case std::errc::host_unreachable: return NetworkError::Cause::NoNetwork;
    // A code not named above, such as `timed_out`, ends up here.
    default: return NetworkError::Cause::Other;
    }
}

} // namespace

NetworkError::NetworkError(std::string_view attempt, std::errc code)
    : std::runtime_error(
          fmt::format("Could not {}: {}.", attempt, std::make_error_code(code).message())),
      _reason(CauseOf(code)) {}

} // namespace Vornhal
