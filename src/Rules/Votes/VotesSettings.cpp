/*
 * Reads the voting rules from the design data and answers questions about an outcome or a year.
 * The constructor puts both tables into the shape that the queries rely on: the influences with
 * the default in the middle, and the votings sorted by year.
 */
#include "Rules/Votes/VotesSettings.h"

#include <algorithm>

namespace Vornhal::Votes {

VotesSettings::VotesSettings(const DataImporterModelRepository& store, float defaultVoteInfluence)
    : _defaultVotePoints(store.GetInt({IMPORT_NAME, "Start Points"})),
      _influenceTime(store.GetFloat({IMPORT_NAME, "Influence Time"})),
      _highInfluenceThreshold(store.GetFloat({IMPORT_NAME, "Influence Thresholds"}, 1)) {
    const DataImporterIndex influences(IMPORT_NAME, "Influences");
    for (std::size_t i = 0, count = store.GetData(influences).size(); i < count; ++i) {
        _influences.push_back(store.GetFloat(influences, i));
    }
    // Only an even count has a middle for the default: four values become five, for the outcomes
    // -2 to 2.
    if (_influences.size() % 2 != 0) {
        throw DesignDataError(influences.ToString() + ": the number of values must be even");
    }
    _influences.insert(_influences.begin() + std::ssize(_influences) / 2, defaultVoteInfluence);

    const DataImporterIndex years(IMPORT_NAME, "Year");
    for (std::size_t i = 0, count = store.GetData(years).size(); i < count; ++i) {
        // Year and count are paired by row before the sort, which would otherwise part them.
        _votings.push_back({store.GetInt(years, i), store.GetInt({IMPORT_NAME, "Count"}, i)});
    }
    std::ranges::sort(_votings, {}, &VoteSubjectCountEntry::Year);
}

float VotesSettings::GetVoteInfluence(int voteOutcome) const {
    // With five influences the spread is 2: outcome -1 reads index 1, and outcome 7 is clamped to
    // 2 and reads index 4.
    const int spread = static_cast<int>(_influences.size() / 2);
    return _influences[std::clamp(voteOutcome, -spread, spread) + spread];
}

VoteImpactType VotesSettings::GetImpactType(int voteOutcome) const {
    // Tested first, because a strong outcome is also above 0. With a threshold of 3, an outcome of
    // 3 is strong, 2 is positive and -1 has no impact.
    if (static_cast<float>(voteOutcome) >= _highInfluenceThreshold)
        return VoteImpactType::StrongPositive;
    return voteOutcome > 0 ? VoteImpactType::Positive : VoteImpactType::None;
}

bool VotesSettings::IsVoteYear(int year) const {
    return std::ranges::binary_search(_votings, year, {}, &VoteSubjectCountEntry::Year);
}

} // namespace Vornhal::Votes
