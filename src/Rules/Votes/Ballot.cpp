/*
 * Collects the points of one voting in a grid, with a row for each subject and a column for each
 * clan, and turns it into a `Tally`. `Submit` fills a clan's column once, `AddVillagerVotes`
 * appends one further column, and `Count` sums the rows without changing them. A clan that does
 * not submit counts as zero.
 */
#include "Rules/Votes/Ballot.h"

#include <numeric>

#include "Engine/Core/Random.h"

namespace Vornhal::Votes {
namespace {

constexpr int POINTS_PER_VILLAGER = 100;

// The indices match clan numbers, except that the villagers' column, if there is one, comes last
// and yields `ClanSettings::Count`.
std::vector<int> VotersInFavor(const std::vector<int>& points) {
    std::vector<int> voters;
    for (int voter = 0; voter < std::ssize(points); ++voter) {
        if (points[voter] > 0) voters.push_back(voter);
    }
    return voters;
}

} // namespace

Ballot::Ballot(std::vector<const VoteSubject*> subjects)
    : _subjects(std::move(subjects)),
      _points(_subjects.size(), std::vector<int>(ClanSettings::Count)) {}

bool Ballot::Submit(ClanType clan, std::span<const int> points) {
    if (!IsPlayable(clan) || _hasSubmitted[ToInt(clan)] || points.size() != _points.size()) {
        return false;
    }
    // Set only after the checks, so a refused list does not use up the clan's one submission.
    _hasSubmitted.set(ToInt(clan));
    for (std::size_t i = 0; i < points.size(); ++i) _points[i][ToInt(clan)] = points[i];
    return true;
}

void Ballot::AddVillagerVotes(int villagerCount) {
    for (std::vector<int>& points : _points) points.push_back(0);

    for (int villager = 0; villager < villagerCount; ++villager) {
        int budget = POINTS_PER_VILLAGER;
        for (std::vector<int>& points : _points) {
            // The last subject takes the remainder, so a villager spends exactly 100: with three
            // subjects, parts of 30 and 50 leave 20.
            const int part = &points == &_points.back() ? budget : Random::Range(0, budget);
            points.back() += Random::Value() > 0.5f ? part : -part;
            budget -= part;
        }
    }
}

Tally Ballot::Count() const {
    Tally tally;
    for (std::size_t i = 0; i < _subjects.size(); ++i) {
        const VoteSubject& subject = *_subjects[i];
        const std::vector<int>& points = _points[i];
        const bool hasPassed = std::reduce(points.begin(), points.end()) > 0;
        if (hasPassed) tally.Passed.push_back({subject.Id, VotersInFavor(points)});

        std::vector<int> reactions;
        for (int clan = 0; clan < ClanSettings::Count; ++clan) {
            // A failed subject turns the attitudes round: a clan at -2 reacts with 2.
            reactions.push_back(hasPassed ? subject.ClanAttitudes[clan]
                                          : -subject.ClanAttitudes[clan]);
            tally.Outcomes[clan] += reactions.back();
        }
        tally.Results.push_back({points, std::move(reactions)});
    }
    return tally;
}

} // namespace Vornhal::Votes
