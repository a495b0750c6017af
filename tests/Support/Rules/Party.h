#pragma once

#include "Support/Network/TestNetwork.h"
#include "Support/Rules/AutoPlayer.h"

namespace Vornhal::Rules {

struct PartyOptions {
    int Humans = 1;
    int Spectators = 0;
    PlayStyle Style = PlayStyle::Manual;
    std::uint32_t Seed = 1;
    /// Changes to the text of the shipped sheets: what to find, and what to put in its place.
    std::vector<std::pair<std::string, std::string>> SheetEdits;
    /// Everybody is admitted, but the host has not started: see `StartLoading`.
    bool StaysInLobby = false;
};

/// Devices with the real rules and no scenes, on the simulated network, at clan selection.
class Party : public Network::TestNetwork {
public:
    explicit Party(PartyOptions options = {});

    /// Out of the lobby, to clan selection.
    void StartLoading();

    /// Device n takes the clan of index n, and the game starts.
    void ChooseClans();
    void Choose(int device, ClanType clan);

    AutoPlayer& Player(int device) { return *Device(device).Get<AutoPlayer>(); }
    void SetStyle(PlayStyle style);

    /// Throws if the condition does not come true in time.
    void RunUntil(const std::function<bool()>& condition, float maxSeconds = 900);

    /// Long enough for everything that was sent to arrive, and for the bots to have a turn.
    void Settle() { StepSeconds(0.6f); }

    /// Runs until the host has its result and has closed the room.
    const Network::EndGameMessage& PlayToTheEnd();

    Votes::VotesEntity& VotesOn(int device);
    int CurrentEventOn(int device);
    const ObservableList<Villagers::VillagerPtr>& VillagersOf(ClanType clan, int device = 0);
    float Resource(ClanType clan);

    /// Each entity's type and the patch of all its properties, by id.
    using Entities = std::map<int, std::pair<std::string_view, Bytes>>;
    Entities EntitiesOn(int device);

    /// Stops the host's rules for a moment, and expects each connected device to hold the same
    /// entities as the host, byte for byte.
    void ExpectAllInStep();

private:
    int _humans;
    PlayStyle _style;
};

} // namespace Vornhal::Rules
