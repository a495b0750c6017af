/*
 * Cuts a fuzzer's raw bytes into a moment and a list of frames, and keeps one reusable party per
 * moment to feed them to. PartyAt makes the party on first use, and EndInput closes an input: it
 * aborts on an unexpected error and rebuilds the party if the input changed it. Reuse therefore
 * depends on EndInput being called after an input and on Touch being called for changes that the
 * host's entities do not show.
 */
#include "PartyFuzzing.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>

#include "Rules/Events/HostIslandEventsController.h"
#include "Rules/Pause/ManualPauseControllers.h"
#include "Rules/Resources/HostResourcesController.h"
#include "Rules/Votes/HostVotesController.h"

namespace Vornhal::Fuzzing {

using enum ClanType;

Input::Input(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    // The remainder turns any byte into a valid moment: with six moments, a first byte of 8 gives
    // 2, which is Voting.
    At = static_cast<Moment>(data[0] % static_cast<int>(Moment::COUNT));
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The bound includes the size itself, so a zero byte at the end is followed by one more, empty
    // frame. When no zero is left, the end becomes the size and the next start lies beyond it,
    // which ends the loop. The frames are views into the data and must not outlive it.
    for (std::size_t start = 0; start <= rest.size();) {
        const std::size_t end = std::min(rest.find('\0', start), rest.size());
        Frames.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
}

StillParty::StillParty(Moment moment) : _moment(moment) {
    Build();
}

void StillParty::Build() {
    // Destroys the old party before the new one is built, so that the two never exist side by
    // side.
    _party.reset();
    _party = std::make_unique<Rules::Party>(Rules::PartyOptions{.Humans = 2});
    Rules::Party& party = *_party;
    party.Player(GUEST).LeavesAtTheEnd = false;

    if (_moment == Moment::ClanSelection) {
        party.Choose(HOST, Admins);
    } else {
        party.ChooseClans();
    }
    switch (_moment) {
    case Moment::Voting:
        party.Host().Get<Votes::HostVotesController>()->StartVotesCheat({2, 4});
        break;
    case Moment::IslandEvent:
        party.Host().Get<IslandEvents::HostIslandEventsController>()->StartIslandEvent();
        break;
    case Moment::Pause:
        party.Device(GUEST)
            .Get<Pause::ClientManualPauseController>()
            ->RequestPauseCommand()
            .Execute(true);
        break;
    case Moment::End:
        party.Host().Get<IslandResources::HostResourcesController>()->ModifyResource(Vertis, -100);
        break;
    default: break;
    }
    party.Settle();
    StandStill(2);
    // The baseline for EndInput, taken after the party has settled so that late effects of the
    // setup do not count as a change.
    _entities = party.EntitiesOn(HOST);
    _isTouched = false;
    // Aborts if the setup itself logged an error. It cannot come back here, since the flag was
    // just cleared and the entities were just read.
    EndInput();
}

void StillParty::StandStill(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The network's time moves on while the devices step by zero seconds, so messages travel
        // but game time does not.
        _party->Lan().Advance(_party->FrameSeconds);
        for (Network::TestDevice& device : _party->Devices()) device.Step(0);
    }
}

void StillParty::EndInput(std::span<const std::string_view> allowedErrors) {
    for (Network::TestDevice& device : _party->Devices()) {
        for (const std::string& error : device.TakeAll(LogLevel::Error)) {
            if (std::ranges::any_of(allowedErrors, [&](std::string_view allowed) {
                    return error.find(allowed) != std::string::npos;
                })) {
                continue;
            }
            fmt::print(stderr, "Device {} logged an error: {}\n", device.Id(), error);
            std::abort();
        }
    }
    if (_isTouched || _party->EntitiesOn(HOST) != _entities) Build();
}

StillParty& PartyAt(Moment moment) {
    static std::array<std::unique_ptr<StillParty>, static_cast<int>(Moment::COUNT)> parties;
    auto& party = parties[static_cast<int>(moment)];
    if (!party) party = std::make_unique<StillParty>(moment);
    return *party;
}

} // namespace Vornhal::Fuzzing
