#pragma once

#include "Engine/Services/Container.h"
#include "Foundation/Pause/GamePause.h"
#include "Network/Connection/ConnectionHolder.h"
#include "Rules/Abilities/AbilitiesController.h"
#include "Rules/Events/IslandEventsController.h"
#include "Rules/Votes/ClientVotesController.h"

namespace Vornhal::Rules {

enum class PlayStyle {
    /// Does nothing by itself: the test plays.
    Manual,
    /// Gives only the answers that the game waits for, and abstains.
    Idle,
    /// Also motivates and relocates in favour of the poorest clan.
    Helpful,
};

/// Stands in for a device's screens and its player: it pauses the game under a voting or an event,
/// answers in its style, keeps what it saw, and leaves when the game is over.
class AutoPlayer {
public:
    AutoPlayer(Container& game, Network::IConnection& connection, UpdateLoopManager& loop,
               Votes::ClientVotesController& votes);

    PlayStyle Style = PlayStyle::Manual;
    bool LeavesAtTheEnd = true;
    bool LeavesWhenKicked = true;

    /// The results of the open voting, once they are in.
    std::optional<std::vector<Network::VotingResultData>> Results;
    int VotingsSeen = 0;
    std::vector<int> EventsSeen;
    std::optional<Network::EndGameMessage> Ending;

private:
    void FollowVotings(Votes::VotesEntity& votes);
    void FollowEvents(IslandEvents::IslandEventCollectionEntity& events);
    void Play();
    void HelpThePoorest();
    void Leave();

    Container& _game;
    bool _isVoting = false;
    bool _isInEvent = false;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Rules
