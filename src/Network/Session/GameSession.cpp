/*
 * Keeps the seats of a game in one deque and sorts them by pointer into three lists: all players,
 * humans and bots. The constructor seats the humans; once their clans are set, AddBots fills the
 * remaining clans. A human who leaves after that keeps the seat in the player list but moves from
 * the human list to the bot list, so pointers to the seat stay valid.
 */
#include "Network/Session/GameSession.h"

#include <fmt/format.h>

namespace Vornhal::Network {
namespace {

constexpr int FIRST_BOT_ID = 100;

SessionParticipant* FindClan(const GameSession::Seats& seats, ClanType clan) {
    const auto found = std::ranges::find(seats, clan, &SessionParticipant::Clan);
    return found == seats.end() ? nullptr : *found;
}

} // namespace

GameSession::GameSession(std::span<const PlayerRecord> players) {
    for (const PlayerRecord& player : players) {
        if (player.IsHost()) _host = player;
        // The lists point into the deque, whose elements stay in place when more are pushed at the
        // end; a vector could move them.
        _seats.push_back({.Id = int(_seats.size()) + 1, .Player = player, .IsHuman = true});
        _humans.push_back(&_seats.back());
    }
    _players = _humans;
}

SessionParticipant* GameSession::GetPlayerByNetworkId(NetworkId id) const {
    // Reading Player unchecked relies on the human list holding only seats made in the
    // constructor, which sets it.
    const auto found = std::ranges::find(_humans, id, [](auto* seat) { return seat->Player->Id; });
    return found == _humans.end() ? nullptr : *found;
}

SessionParticipant* GameSession::GetPlayerOfClan(ClanType clan) const {
    return FindClan(_players, clan);
}

void GameSession::SyncHumanPlayers(std::span<const PlayerRecord> players) {
    // Walks a copy of the list, because the loop erases from the original.
    for (SessionParticipant* human : Seats(_humans)) {
        if (std::ranges::count(players, human->Player->Id, &PlayerRecord::Id) > 0) continue;
        std::erase(_players, human);
        std::erase(_humans, human);
    }
    SessionModified.Raise();
}

void GameSession::AddBots() {
    _wereBotsAdded = true;
    _players = _humans;
    _bots.clear();
    for (const ClanType clan : ClanSettings::PlayableClans) {
        const int seatIndex = _players.size();
        // Humans need their clans by now, or those clans count as free. The index grows with each
        // seat: after two humans the bots get ids 102, 103 and so on.
        if (seatIndex >= ClanSettings::Count || FindClan(_humans, clan)) continue;
        _seats.push_back({.Id = FIRST_BOT_ID + seatIndex, .Clan = clan});
        _players.push_back(&_seats.back());
        _bots.push_back(&_seats.back());
    }
}

bool GameSession::GiveClanToBot(ClanType clan) {
    SessionParticipant* seat = FindClan(_humans, clan);
    if (!_wereBotsAdded || !seat) return false;
    // Comes before the removal, which raises SessionModified, so that handlers already find the
    // seat among the bots.
    _bots.push_back(seat);
    RemovePlayerFromSession(seat->Player->Id);
    return true;
}

void GameSession::RemovePlayerFromSession(NetworkId id) {
    SessionParticipant* seat = GetPlayerByNetworkId(id);
    if (!seat) return;
    seat->IsHuman = false;
    std::erase(_humans, seat);
    SessionModified.Raise();
}

void GameSession::ReplacePlayerWithAi(SessionParticipant* player) {
    if (!player || !player->Player) return;
    // For a seat that has already gone to a bot both calls find no human, so a repeated
    // replacement changes nothing.
    if (!GiveClanToBot(player->Clan)) RemovePlayerFromSession(player->Player->Id);
}

std::string GameSession::ToString() const {
    return fmt::format("Game session. Host: {}:{}. Humans: {}", _host.Address, _host.Port,
                       _humans.size());
}

} // namespace Vornhal::Network
