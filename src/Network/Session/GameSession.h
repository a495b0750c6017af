#pragma once

#include <deque>
#include <optional>
#include <span>

#include "Common/Clans/ClanSettings.h"
#include "Engine/Net/Transport.h"
#include "Engine/Reactive/Event.h"

namespace Vornhal::Network {

/// One seat in a game.
struct SessionParticipant {
    /// 1, 2, 3... for those who sat down as humans; 100 plus the seat's index for the others.
    int Id = 0;
    /// The device of the human who holds the seat, or once did.
    std::optional<PlayerRecord> Player;
    ClanType Clan = ClanType::None;
    bool IsHuman = false;
};

/// The host's list of seats: the humans who were in the room when it closed and, after clan
/// selection, computer players for the other clans. A seat lives as long as the session.
class GameSession {
public:
    using Seats = std::vector<SessionParticipant*>;

    /// Seats the players in the order given. One of them is the host.
    explicit GameSession(std::span<const PlayerRecord> players);

    const PlayerRecord& Host() const { return _host; }

    /// After `AddBots`, one seat for each clan.
    const Seats& Players() const { return _players; }
    const Seats& HumanPlayers() const { return _humans; }
    /// Empty until `AddBots`.
    const Seats& BotPlayers() const { return _bots; }

    /// Null unless a human with that id is still in the game.
    SessionParticipant* GetPlayerByNetworkId(NetworkId id) const;
    SessionParticipant* GetPlayerOfClan(ClanType clan) const;

    /// Drops the humans whose device is not among those given.
    void SyncHumanPlayers(std::span<const PlayerRecord> players);

    /// Gives every clan that no human holds to a computer player.
    void AddBots();

    /// False before `AddBots`, or if no human holds the clan.
    bool GiveClanToBot(ClanType clan);
    void RemovePlayerFromSession(NetworkId id);

    /// A human who leaves before `AddBots` is only removed; later a computer player takes the seat.
    void ReplacePlayerWithAi(SessionParticipant* player);
    void ReplacePlayerWithAi(NetworkId id) { ReplacePlayerWithAi(GetPlayerByNetworkId(id)); }
    void ReplacePlayerWithAi(ClanType clan) { ReplacePlayerWithAi(GetPlayerOfClan(clan)); }

    std::string ToString() const;

    Event<> SessionModified;

private:
    PlayerRecord _host;
    std::deque<SessionParticipant> _seats;
    Seats _players;
    Seats _humans;
    Seats _bots;
    bool _wereBotsAdded = false;
};

} // namespace Vornhal::Network
