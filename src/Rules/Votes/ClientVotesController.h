#pragma once

#include "Foundation/Presentation/Command.h"
#include "Network/Connection/IConnection.h"
#include "Network/Session/LocalSession.h"
#include "Rules/Votes/VotesEntity.h"

namespace Vornhal::Votes {

/// The local player's side of a voting, on every device.
class ClientVotesController {
public:
    ClientVotesController(Network::IConnection& connection, const Network::LocalSession& session,
                          const VotesStorage& votes);

    /// Takes one signed entry for each current subject. It runs once a voting.
    Command<std::vector<int>>& SubmitVoteCommand() { return _submit; }

    /// Tells the host that the results were seen. It runs once a voting.
    Command<>& FinishVotingCommand() { return _finish; }

    bool CanSubmitVotes() const { return _submit.CanExecute(); }

    /// Null when no passed subject changes the event.
    const EventModifier* GetEventModifierFromVotes(int eventId) const;

    /// The clans that the host still waits for. Raised from the first voting on.
    Event<const std::vector<ClanType>&> QuorumChanged;
    Event<const std::vector<Network::VotingResultData>&> VotingResultsReceived;

private:
    void OnVotingActiveChanged();

    Network::IConnection& _connection;
    const VotesStorage& _votes;
    SingleUseCommand<std::vector<int>> _submit;
    SingleUseCommand<> _finish;
    Subscriptions _entityEvents;
    Subscriptions _relays;
};

} // namespace Vornhal::Votes
