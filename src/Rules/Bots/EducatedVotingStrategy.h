#pragma once

#include "Network/Connection/IConnection.h"
#include "Rules/Bots/IGameStrategy.h"
#include "Rules/Votes/VotesEntity.h"
#include "Rules/Votes/VotesRuntimeSettings.h"

namespace Vornhal::Bots {

/// Spreads a clan's points over the subjects in proportion to its attitudes, and a tenth of them
/// by chance. Where it is indifferent, chance picks the side too.
std::vector<int> SpreadPoints(std::vector<int> attitudes, int totalPoints);

/// Votes for its clan at the first tick of every voting, one already under way included.
class EducatedVotingStrategy final : public IGameStrategy {
public:
    EducatedVotingStrategy(ClanType clan, Network::IConnection& connection,
                           const Votes::VotesStorage& votes,
                           const Votes::VoteSubjectContainer& subjects,
                           const Votes::VotesRuntimeSettings& settings);

    void Tick(float timePassed) override;

private:
    const ClanType _clan;
    Network::IConnection& _connection;
    const std::shared_ptr<Votes::VotesEntity> _votes;
    const Votes::VoteSubjectContainer& _subjects;
    const Votes::VotesRuntimeSettings& _settings;
    bool _hasToVote = false;
    Subscription _votingActive;
};

} // namespace Vornhal::Bots
