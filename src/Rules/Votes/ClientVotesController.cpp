/*
 * Sends the local player's points and confirmation to the host, and passes the host's progress and
 * results messages on as events. Nothing is relayed until the voting flag of a `VotesEntity` first
 * changes; each change arms both single-use commands and renews the relays.
 */
#include "Rules/Votes/ClientVotesController.h"

namespace Vornhal::Votes {

using namespace Network;

ClientVotesController::ClientVotesController(IConnection& connection, const LocalSession& session,
                                             const VotesStorage& votes)
    : _connection(connection),
      _votes(votes),
      _submit([&](const std::vector<int>& points) {
          connection.SendRequest(SubmitVoteRequest{session.Clan(), points});
      }),
      _finish([&] { connection.SendRequest(FinishVotingRequest()); }) {
    _entityEvents += votes.Added.Subscribe([this](const std::shared_ptr<VotesEntity>& entity) {
        _entityEvents +=
            entity->GetProperty<bool>("IsVotingActive")
                .Changed.Subscribe(this, &ClientVotesController::OnVotingActiveChanged);
    });
}

const EventModifier* ClientVotesController::GetEventModifierFromVotes(int eventId) const {
    const auto votes = _votes.Value();
    // Null also while there is no votes entity.
    return votes ? votes->GetEventModifier(eventId) : nullptr;
}

void ClientVotesController::OnVotingActiveChanged() {
    _submit.Arm();
    _finish.Arm();

    // Drops the former handlers first, or each message would be raised once more after every
    // change of the flag.
    _relays.Clear();
    _relays += _connection.On<QuorumProgressMessage>([this](const QuorumProgressMessage& message) {
        QuorumChanged.Raise(ClansFromMask(message.ClansMask));
    });
    _relays += _connection.On<VotingResultsMessage>([this](const VotingResultsMessage& message) {
        VotingResultsReceived.Raise(message.Results);
    });
}

} // namespace Vornhal::Votes
