#pragma once

#include "Foundation/DesignData/DataImporterModelRepository.h"

namespace Vornhal::Votes {

enum class VoteImpactType { None, Positive, StrongPositive };

/// One planned voting.
struct VoteSubjectCountEntry {
    int Year = 0;
    int VoteSubjectCount = 0;

    bool operator==(const VoteSubjectCountEntry&) const = default;
};

/// When votings are held, and what their outcome does to the villagers. A clan's outcome is the sum
/// of its reactions to the subjects of one voting.
class VotesSettings {
public:
    static constexpr auto IMPORT_NAME = "Vote Settings";

    /// `defaultVoteInfluence` is the productivity for an outcome of 0.
    VotesSettings(const DataImporterModelRepository& store, float defaultVoteInfluence);

    int DefaultVotePoints() const { return _defaultVotePoints; }

    /// In island years.
    float InfluenceTime() const { return _influenceTime; }

    /// What one villager produces in a year after this outcome.
    float GetVoteInfluence(int voteOutcome) const;
    VoteImpactType GetImpactType(int voteOutcome) const;

    /// By ascending year.
    const std::vector<VoteSubjectCountEntry>& GetVoteYearsAndCount() const { return _votings; }
    bool IsVoteYear(int year) const;

private:
    int _defaultVotePoints;
    float _influenceTime;
    float _highInfluenceThreshold;
    std::vector<float> _influences;
    std::vector<VoteSubjectCountEntry> _votings;
};

} // namespace Vornhal::Votes
