#pragma once

#include "Common/Clans/ClanSettings.h"
#include "Rules/Votes/VotesSettings.h"

namespace Vornhal::Votes {

/// The points that each clan may spend on a voting in this game.
class VotesRuntimeSettings {
public:
    explicit VotesRuntimeSettings(const VotesSettings& settings) {
        _clanVotes.fill(settings.DefaultVotePoints());
    }

    int GetClanTotalVotes(ClanType clan) const {
        return IsPlayable(clan) ? _clanVotes[ToInt(clan)] : 0;
    }

    void SetClanTotalVotes(ClanType clan, int points) {
        if (IsPlayable(clan)) _clanVotes[ToInt(clan)] = points;
    }

private:
    PerClan<int> _clanVotes;
};

} // namespace Vornhal::Votes
