#include <fmt/format.h>

#include <cstdlib>

#include "Network/Session/GameSession.h"
#include "PartyFuzzing.h"

using namespace Vornhal;
using namespace Vornhal::Fuzzing;
using namespace Vornhal::Network;

namespace {

[[noreturn]] void Fail(std::string_view what) {
    fmt::print(stderr, "{}\n", what);
    std::abort();
}

} // namespace

/// Hands each frame to the host as if the other player had sent it. Whatever it is, the host
/// keeps its room and its game, and logs no error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input(data, size);
    StillParty& still = PartyAt(input.At);
    TestDevice& host = still.Get().Host();
    const NetworkId guest = still.Get().Device(StillParty::GUEST).Id();
    {
        // What the host lets through may change it, so the next input needs a new party.
        const Subscription heard =
            host.GetConnection().RequestReceived.Subscribe([&](const Request& request) {
                if (request.SenderId == guest && !request.Is<PingRequest>()) still.Touch();
            });
        for (const std::string_view frame : input.Frames) host.Tap().ReceiveAsServer(guest, frame);
        still.StandStill(3);
    }

    if (!host.Holder()->GetConnection()) Fail("The host has closed its room");
    if (!host.Get<GameSession>()->GetPlayerByNetworkId(HOST_ID)) Fail("The host lost its seat");
    if (input.At != Moment::End && still.Get().Player(StillParty::HOST).Ending) {
        Fail("The game has ended");
    }
    still.EndInput();
    return 0;
}
