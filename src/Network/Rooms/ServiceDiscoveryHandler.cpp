/*
 * Runs timed searches for rooms on the broadcast port. Listener and timer callbacks do no more
 * than parse and post to the mailbox; the posted work then updates or ends the running search. A
 * join search reports through End, at the first announcement it accepts or when time runs out. A
 * listing gathers rooms and reports from OnTimeUp, even if it was aborted earlier.
 */
#include "Network/Rooms/ServiceDiscoveryHandler.h"

#include "Common/Clans/ClanSettings.h"
#include "Engine/Core/Log.h"
#include "Network/Protocol/ConnectionSettings.h"

namespace Vornhal::Network {

using ConnectionSettings::SERVER_BROADCAST_PORT;
using ConnectionSettings::SERVER_PORT;

ConnectionParams SpectatorConnectionParams::ToConnectionParams() const {
    return {Ip, SERVER_PORT, true};
}

ServiceDiscoveryHandler::ServiceDiscoveryHandler(Transport& transport, ThreadSystem& threadSystem)
    : _transport(transport), _mailbox(threadSystem) {}

void ServiceDiscoveryHandler::LookForServer(std::optional<std::string> ipToIgnore) {
    Log::Info("Looking for server...");
    Begin(Purpose::Join, std::move(ipToIgnore), JOIN_TIMEOUT);
}

void ServiceDiscoveryHandler::ListAllServers() {
    _discoveredServers.clear();
    Log::Info("Looking for all servers...");
    Begin(Purpose::Spectate, std::nullopt, LISTING_TIME);
}

void ServiceDiscoveryHandler::Abort() {
    if (_search) End(false);
}

void ServiceDiscoveryHandler::Begin(Purpose purpose, std::optional<std::string> ipToIgnore,
                                    Milliseconds duration) {
    const int number = ++_searchesBegun;
    const auto hear = [this, number](const std::string& sender, ByteSpan datagram) {
        // Parsing happens before the post and the sender is copied, so the queued work does not
        // need the byte span again. The number drops late arrivals: a datagram queued by search 1
        // is ignored once search 2 runs.
        _mailbox.Post([=, this, room = RoomAnnouncement::Parse(datagram)] {
            if (_search && _search->Number == number) OnDatagram(sender, room);
        });
    };
    try {
        // Releases the old listener and lock before the port is opened again. If opening throws,
        // no search is left running and no timer is started.
        _search.reset();
        auto listener = _transport.ReceiveBroadcasts(SERVER_BROADCAST_PORT, hear);
        _search = Search{number, purpose, std::move(ipToIgnore)};
        _search->Listener = std::move(listener);
    } catch (const NetworkError& error) {
        Log::Error("{}", error.what());
        throw;
    }
    _timers[number] = _transport.Every(
        duration, [=, this] { _mailbox.Post([=, this] { OnTimeUp(number, purpose); }); });
}

void ServiceDiscoveryHandler::OnDatagram(const std::string& sender,
                                         const std::optional<RoomAnnouncement>& room) {
    _search->Lock.RefreshIfNeeded();
    _search->LastSender = sender;
    if (!room || sender == _search->IpToIgnore) return;

    if (_search->Kind == Purpose::Join) {
        _usedServerNames.insert(room->Name);
        return End(room->Count < ClanSettings::Count);
    }
    const bool isListed =
        std::ranges::count(_discoveredServers, room->Name, &SpectatorConnectionParams::ServerName);
    if (!room->Name.empty() && !isListed) _discoveredServers.push_back({sender, room->Name});
}

void ServiceDiscoveryHandler::OnTimeUp(int searchNumber, Purpose purpose) {
    // The timer repeats until it is erased here, so a second firing that was already queued finds
    // no entry and stops.
    if (_timers.erase(searchNumber) == 0) return;
    Abort();
    if (purpose == Purpose::Spectate) {
        // Handlers get a copy, so one that starts a new listing, which clears the list, does not
        // change what it is reading.
        SpectatorDiscoveryFinished.Raise(std::vector(_discoveredServers));
    }
}

void ServiceDiscoveryHandler::End(bool serverResponded) {
    // Callers make sure that a search is running. The local takes over its listener and lock,
    // which are released when this method returns.
    const Search search = *std::exchange(_search, std::nullopt);
    if (search.Kind != Purpose::Join) return;

    Log::Info("Listening ended. server responded {}, detected ip: {} ignore ip: {}",
              serverResponded ? "True" : "False", search.LastSender,
              search.IpToIgnore.value_or(""));
    const auto result =
        serverResponded
            ? ConnectionParams(search.LastSender, SERVER_PORT, false)
            : ConnectionParams(std::vector(_usedServerNames.begin(), _usedServerNames.end()));
    _mailbox.Post([this, result] { DiscoveryFinished.Raise(result); });
}

} // namespace Vornhal::Network
