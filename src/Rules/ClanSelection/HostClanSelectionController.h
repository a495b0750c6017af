#pragma once

#include "Network/Connection/ServerConnection.h"
#include "Network/Quorum/HostQuorumTracker.h"
#include "Rules/Game/HostGameController.h"

namespace Vornhal::ClanSelection {

/// Gives each clan to the first who asks for it. Once every human has one, it seats computer
/// players in the others and starts the game.
class HostClanSelectionController {
public:
    HostClanSelectionController(Network::ServerConnection& connection,
                                Network::GameSession& session, Network::HostQuorumTracker& quorum,
                                Game::HostGameController& game);

private:
    void OnRequest(const Network::ClanSelectionRequest& request, NetworkId sender);
    void FreeClansOfLeavers();
    void EndSelection();

    Network::IConnection& _connection;
    Network::GameSession& _session;
    Network::HostQuorumTracker& _quorum;
    Game::HostGameController& _game;
    std::map<ClanType, NetworkId> _selectedClans;
    Subscription _requests;
    Subscription _sessionModified;
};

} // namespace Vornhal::ClanSelection
