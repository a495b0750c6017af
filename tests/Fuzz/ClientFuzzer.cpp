#include <array>

#include "PartyFuzzing.h"

using namespace Vornhal;
using namespace Vornhal::Fuzzing;
using namespace Vornhal::Network;

namespace {

/// What a client logs, and goes on, when the host's model makes no sense.
constexpr std::array<std::string_view, 1> ALLOWED_ERRORS{"Could not replicate model"};

} // namespace

/// Hands each frame to the other player as if the host had sent it. It may do whatever the host
/// says, but nothing may crash, and nothing but a senseless model may log an error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input(data, size);
    StillParty& still = PartyAt(input.At);
    TestDevice& guest = still.Get().Device(StillParty::GUEST);
    {
        // A client acts on every message, so the next input needs a new party.
        const Subscription heard =
            guest.GetConnection().RequestReceived.Subscribe([&](const Request& request) {
                const SentBy senders = request.AllowedSenders();
                if (senders == SentBy::Host || senders == SentBy::HostUnmarked) still.Touch();
            });
        for (const std::string_view frame : input.Frames) guest.Tap().ReceiveAsClient(frame);
        still.StandStill(3);
    }
    still.EndInput(ALLOWED_ERRORS);
    return 0;
}
