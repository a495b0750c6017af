#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Support/Rules/Party.h"

/// What the fuzzers that feed a whole party share: a party of a host and one other player, kept at
/// one of a few moments of a game, and made anew only after an input has touched it.
namespace Vornhal::Fuzzing {

enum class Moment { ClanSelection, RunningGame, Voting, IslandEvent, Pause, End, COUNT };

/// One input: the moment that it is fed at (its first byte), then its frames, which zero bytes
/// part.
struct Input {
    Moment At = Moment::ClanSelection;
    std::vector<std::string_view> Frames;

    Input(const std::uint8_t* data, std::size_t size);
};

/// A party at one moment of a game, in which time then stands still: frames still pass, so that
/// what is sent arrives and is handled, but nothing moves by itself.
class StillParty {
public:
    static constexpr int HOST = 0;
    static constexpr int GUEST = 1;

    explicit StillParty(Moment moment);

    Rules::Party& Get() { return *_party; }

    void StandStill(int frames);

    /// Counts the device as touched by the input, so that the next finds a new party.
    void Touch() { _isTouched = true; }

    /// Aborts if a device has logged an error that is not among those allowed, and forgets what
    /// was logged. Makes a new party if this one was touched or its host's entities have changed.
    void EndInput(std::span<const std::string_view> allowedErrors = {});

private:
    void Build();

    Moment _moment;
    std::unique_ptr<Rules::Party> _party;
    Rules::Party::Entities _entities;
    bool _isTouched = false;
};

/// The party for each moment, made when first needed.
StillParty& PartyAt(Moment moment);

} // namespace Vornhal::Fuzzing
