#include <fmt/format.h>

#include <cstdlib>

#include "Network/Session/GameSession.h"
#include "PartyFuzzing.h"
#include "Rules/Pause/ManualPauseEntity.h"
#include "Rules/Pause/SystemPauseEntity.h"

using namespace Vornhal;
using namespace Vornhal::Fuzzing;
using namespace Vornhal::Network;

namespace {

[[noreturn]] void Fail(std::string_view what) {
    fmt::print(stderr, "{}\n", what);
    std::abort();
}

/// What the host holds in each clan's name, of which the guest may change only its own.
struct Claims {
    ClanType GuestClan = ClanType::None;
    ClanType PausedBy = ClanType::None;
    std::vector<ClanType> Sleepers;

    explicit Claims(TestDevice& host, NetworkId guest) {
        if (const SessionParticipant* seat = host.Get<GameSession>()->GetPlayerByNetworkId(guest)) {
            GuestClan = seat->Clan;
        }
        if (const auto pause = host.Get<Pause::ManualPauseStorage>()->Value()) {
            PausedBy = pause->PauseRequestingClan();
        }
        if (const auto pause = host.Get<Pause::SystemPauseStorage>()->Value()) {
            Sleepers = pause->Status().PausedClans;
        }
    }

    /// Whether the guest could have made these of those that were.
    bool CouldFollow(const Claims& before) const {
        const auto isGuestsOr = [&](ClanType clan, ClanType other) {
            return clan == other || clan == GuestClan || clan == ClanType::None;
        };
        return GuestClan != ClanType::Admins && isGuestsOr(PausedBy, before.PausedBy) &&
               std::ranges::all_of(Sleepers, [&](ClanType clan) {
                   return clan == GuestClan || std::ranges::count(before.Sleepers, clan) > 0;
               });
    }
};

} // namespace

/// Hands each frame to the host as if the other player had sent it. Whatever it is, the host keeps
/// its room, its game and its own clan's say, and logs no error. The host's player never answers:
/// so no voting may be counted, no event may end, and the Admins may pause nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input(data, size);
    StillParty& still = PartyAt(input.At);
    TestDevice& host = still.Get().Host();
    const NetworkId guest = still.Get().Device(StillParty::GUEST).Id();
    const Claims before(host, guest);
    {
        // What the host lets through may change it, so the next input needs a new party.
        const Subscription heard =
            host.GetConnection().RequestReceived.Subscribe([&](const Request& request) {
                if (request.Is<VotingResultsMessage>()) Fail("A voting was counted");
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
    if (input.At == Moment::IslandEvent && still.Get().CurrentEventOn(StillParty::HOST) < 0) {
        Fail("The island event has ended");
    }
    if (!Claims(host, guest).CouldFollow(before)) Fail("The guest spoke for another clan");
    still.EndInput();
    return 0;
}
