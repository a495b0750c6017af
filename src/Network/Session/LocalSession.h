#pragma once

#include "Common/Clans/ClanType.h"
#include "Engine/Net/Transport.h"
#include "Engine/Reactive/Event.h"

namespace Vornhal::Network {

/// Who this device is in the game. Those that only read it take it as const.
class LocalSession {
public:
    explicit LocalSession(NetworkId playerId) : _playerId(playerId) {}

    NetworkId PlayerId() const { return _playerId; }

    /// `None` until clan selection ends.
    ClanType Clan() const { return _clan; }

    void SetClan(ClanType clan) {
        _clan = clan;
        LocalSessionUpdated.Raise();
    }

    /// Raised whenever the clan is set, also to the same value.
    Event<> LocalSessionUpdated;

private:
    NetworkId _playerId;
    ClanType _clan = ClanType::None;
};

} // namespace Vornhal::Network
