/*
 * Turns a clan's attitudes to the current subjects into a signed number of points for each, and
 * submits them once per voting. A change of the voting's active flag only sets a mark; the next
 * tick clears it, collects the attitudes and sends the result. SpreadPoints first gives out the
 * larger part by attitude, then leaves the remainder to chance.
 */
#include "Rules/Bots/EducatedVotingStrategy.h"

#include "Engine/Core/Random.h"

namespace Vornhal::Bots {
namespace {

constexpr float RANDOM_VOTES_RATIO = 0.1f;

int SumOfMagnitudes(const std::vector<int>& values) {
    int sum = 0;
    for (const int value : values) sum += std::abs(value);
    return sum;
}

/// Adds about an even share to each slot, in the direction that it leans; the last takes the rest.
void AddRandomVotes(std::vector<int>& slots, int votesToAdd) {
    const auto count = static_cast<float>(slots.size());
    int added = 0;
    for (int& slot : slots) {
        // A slot at zero has no side yet, so the sign of a random number picks one. The others
        // grow away from zero.
        const bool isAgainst = slot == 0 ? Random::Range(-1.f, 1.f) < 0 : slot < 0;
        int part = votesToAdd - added;
        // Comparing addresses finds the last slot, which is why the loop must go by reference.
        // With 10 votes for two slots the spread is 1/4, so the first gets 4 to 6 and the last
        // what remains of the 10.
        if (&slot != &slots.back()) {
            const float spread = 1 / (count * count);
            part =
                Math::RoundToInt((1 + Random::Range(-spread, spread)) / count * float(votesToAdd));
        }
        slot += isAgainst ? -part : part;
        added += std::abs(part);
    }
}

} // namespace

std::vector<int> SpreadPoints(std::vector<int> attitudes, int totalPoints) {
    std::vector<int> slots = std::move(attitudes);
    // Without any leaning there is nothing to divide by, and the whole total goes out by chance.
    // Otherwise, attitudes 2, -1, 0 with 10 points have the sum 3 and 9 earnest points, which
    // gives 6, -3, 0 and leaves 1 for chance.
    if (const int sum = SumOfMagnitudes(slots); sum != 0) {
        const int earnest = totalPoints - Math::RoundToInt(float(totalPoints) * RANDOM_VOTES_RATIO);
        for (int& slot : slots) slot = Math::RoundToInt(float(slot) / float(sum) * float(earnest));
    }
    AddRandomVotes(slots, totalPoints - SumOfMagnitudes(slots));
    return slots;
}

EducatedVotingStrategy::EducatedVotingStrategy(ClanType clan, Network::IConnection& connection,
                                               const Votes::VotesStorage& votes,
                                               const Votes::VoteSubjectContainer& subjects,
                                               const Votes::VotesRuntimeSettings& settings)
    : _clan(clan),
      _connection(connection),
      _votes(votes.Value()),
      _subjects(subjects),
      _settings(settings),
      _votingActive(_votes->GetProperty<bool>("IsVotingActive").Subscribe([this](bool isActive) {
          // A voting that ends before the next tick takes the mark back, so no late vote is sent.
          _hasToVote = isActive;
      })) {}

void EducatedVotingStrategy::Tick(float) {
    // Reading and clearing the mark in one step keeps it to one request per voting, however many
    // ticks follow.
    if (!std::exchange(_hasToVote, false)) return;

    std::vector<int> attitudes;
    for (const int id : _votes->CurrentVotes()) {
        // The points go out without subject numbers, so their order must stay that of
        // CurrentVotes.
        attitudes.push_back(_subjects.GetVoteSubject(id).ClanAttitudes[ToInt(_clan)]);
    }
    const int points = std::max(_settings.GetClanTotalVotes(_clan), 0);
    _connection.SendRequest(Network::SubmitVoteRequest{_clan, SpreadPoints(attitudes, points)});
}

} // namespace Vornhal::Bots
