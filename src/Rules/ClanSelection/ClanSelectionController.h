#pragma once

#include <limits>

#include "Foundation/Presentation/Command.h"
#include "Network/Connection/IConnection.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Network/Session/LocalSession.h"

namespace Vornhal::ClanSelection {

/// In a `ClanSelectionMessage`, the player of a clan that has become free again.
inline constexpr NetworkId NOBODY = std::numeric_limits<NetworkId>::max();

/// The local player's side of clan selection. At its end it gives the device its clan, and starts
/// its clock.
class ClanSelectionController {
public:
    ClanSelectionController(Network::IConnection& connection, Network::LocalSession& session,
                            Network::IslandTimeCounter& clock);

    /// Asks the host for a clan. It can run again only after a refusal.
    Command<ClanType>& SelectClanCommand() { return _selectClan; }

    /// A clan was taken (false), or has become free again (true).
    Event<ClanType, bool> ClanAvailabilityChanged;

    /// How many players are still choosing; raised once the host has answered this one.
    Event<int> QuorumUpdated;

    /// The game begins. Raised just before the local session gets its clan.
    Event<> ClansAssigned;

private:
    void OnClanSelected(const Network::ClanSelectionMessage& message);
    void OnSelectionEnded();

    Network::IConnection& _connection;
    Network::LocalSession& _session;
    Network::IslandTimeCounter& _clock;
    SingleUseCommand<ClanType> _selectClan;
    ClanType _grantedClan = ClanType::None;
    bool _wasAnswered = false;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::ClanSelection
