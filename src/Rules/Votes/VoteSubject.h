#pragma once

#include <string>

#include "Common/Clans/ClanSettings.h"

namespace Vornhal::Votes {

enum class ImpactMode { Modify, Cancel };

/// How one passed subject changes one island event.
struct EventModifier {
    int VoteId = 0;
    int EventId = 0;
    /// Of several modifiers for one event, the highest holds.
    int Priority = 0;
    /// The subject's `LocId`.
    std::string TranslationId;
    ImpactMode Mode = ImpactMode::Modify;
    /// With `Modify`, these come on top of the event's own changes.
    PerClan<int> ResourcesImpacts{};
};

/// Something that can be put to the vote.
struct VoteSubject {
    static constexpr int GENDER_EQUALITY_VOTE_ID = 1;
    static constexpr int BORDER_WALL_VOTE_ID = 3;
    static constexpr int EASIER_VOTES_VOTE_ID = 13;
    static constexpr int PUBLIC_VOTING_VOTE_ID = 14;
    static constexpr int HUMAN_RIGHTS_FOR_ANIMALS_VOTE_ID = 15;

    /// A special subject changes the game itself when it passes.
    bool ModifiesVoteSystem() const { return EventsModifiers.empty() || Id == BORDER_WALL_VOTE_ID; }

    int Id = 0;
    /// The stem of its text keys.
    std::string LocId;
    /// For if positive, against if negative; the larger, the more it matters to the clan.
    PerClan<int> ClanAttitudes{};
    std::vector<EventModifier> EventsModifiers;
};

} // namespace Vornhal::Votes
