/*
 * Loads the colours and gradients from named fields, and picks a colour by the sign of a points
 * value: above zero, below zero or exactly zero. The amount plays no part, so 1 and 80 give the
 * same colour.
 */
#include "Screens/Votes/VotePalette.h"

#include "Engine/Data/Type.h"

namespace Vornhal {

void VotePalette::Describe(Type<VotePalette>& type) {
    type.Required("voteAcceptColorBackground", &VotePalette::VoteAcceptColorBackground)
        .Required("voteRejectColorBackground", &VotePalette::VoteRejectColorBackground)
        .Required("voteAbstainColorBackground", &VotePalette::VoteAbstainColorBackground)
        .Required("voteAcceptColorText", &VotePalette::VoteAcceptColorText)
        .Required("voteRejectColorText", &VotePalette::VoteRejectColorText)
        .Required("voteAbstainColorText", &VotePalette::VoteAbstainColorText)
        .Required("villagerVotesColor", &VotePalette::VillagerVotesColor)
        .Required("backgroundVotingGradient", &VotePalette::BackgroundVotingGradient)
        .Required("foregroundVotingGradient", &VotePalette::ForegroundVotingGradient)
        .Required("highlightedVotingGradient", &VotePalette::HighlightedVotingGradient);
}

// Zero is tested first, which leaves the second line to tell the two signs apart: -3 is not above
// 0 and takes the reject colour.
Color VotePalette::GetBackgroundColor(int points) const {
    if (points == 0) return VoteAbstainColorBackground;
    return points > 0 ? VoteAcceptColorBackground : VoteRejectColorBackground;
}

Color VotePalette::GetTextColor(int points) const {
    if (points == 0) return VoteAbstainColorText;
    return points > 0 ? VoteAcceptColorText : VoteRejectColorText;
}

} // namespace Vornhal
