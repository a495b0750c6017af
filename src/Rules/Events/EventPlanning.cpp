/*
 * Draws the years of a game's events and, separately, the numbers of the events to use. The two
 * results are not paired: neither function knows of the other's choice.
 */
#include "Rules/Events/EventPlanning.h"

#include "Foundation/Utilities/ListUtils.h"

namespace Vornhal::IslandEvents {

std::vector<int> PlanEventYears(const IslandEventCollection& events, int gameDuration,
                                const Votes::VotesSettings& votes) {
    std::vector<int> candidates;
    const int interval = events.IslandEventInterval();
    // Needs an interval above zero to end; IslandEventCollection raises its own to at least 1. An
    // interval of 3 in a game of 10 years gives 3, 6 and 9.
    for (int year = interval; year < gameDuration; year += interval) {
        if (!votes.IsVoteYear(year)) candidates.push_back(year);
    }
    // Shuffled before the cut, so that chance and not lateness decides which years are dropped
    // when there are more years than events.
    ListUtils::ShuffleInPlace(candidates);
    candidates.resize(std::min(candidates.size(), events.All().size()));

    std::vector<int> planned, passedOver;
    for (const int year : candidates) {
        (Random::Value() < events.IslandEventProbability() ? planned : passedOver).push_back(year);
    }
    // With 12 candidates of which 5 won their roll, the first 3 of the other 7 are added to reach
    // 8. They are in random order already.
    for (const int year : passedOver) {
        if (std::ssize(planned) < MIN_EVENTS_PER_ROUND) planned.push_back(year);
    }
    return planned;
}

std::deque<int> ChooseEvents(const IslandEventCollection& events, int count) {
    std::vector<int> unused;
    for (const IslandEvent& event : events.All()) unused.push_back(event.Id);

    std::deque<int> chosen;
    while (std::ssize(chosen) < count && !unused.empty()) {
        const auto drawn = unused.begin() + Random::Range(0, static_cast<int>(unused.size()));
        chosen.push_back(*drawn);
        // A drawn number leaves the pool, so none comes twice, and the loop ends early when the
        // pool is empty.
        unused.erase(drawn);
    }
    return chosen;
}

} // namespace Vornhal::IslandEvents
