#pragma once

#include <vector>

#include "Engine/Graphics/Gradient.h"

namespace Vornhal {

template <class T>
class Type;

/// The colours that code chooses between: the asset settings/palette.
struct VotePalette {
    static void Describe(Type<VotePalette>& type);

    /// For points that are for a subject, against it, or neither.
    Color GetBackgroundColor(int points) const;
    Color GetTextColor(int points) const;

    Color VoteAcceptColorBackground, VoteRejectColorBackground, VoteAbstainColorBackground;
    Color VoteAcceptColorText, VoteRejectColorText, VoteAbstainColorText;
    Color VillagerVotesColor;
    /// From all points against, at 0, to all in favour, at 1.
    Gradient BackgroundVotingGradient, ForegroundVotingGradient, HighlightedVotingGradient;
};

} // namespace Vornhal
