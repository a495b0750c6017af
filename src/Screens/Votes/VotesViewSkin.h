/*
 * Recolours the voting screen for one clan from the looks kept in the repository. `StartVote`
 * calls `SetClan` with the local player's clan, so the looks are applied afresh for a voting.
 */
#pragma once

#include "Common/Clans/ClanVisualSettings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Panel.h"

namespace Vornhal::Votes::View {

/// Dresses the voting screen in a clan's colours.
class VotesViewSkin final : public Component {
public:
    static void Describe(Type<VotesViewSkin>& type) {
        type.Required("clanIcon", &VotesViewSkin::_clanIcon)
            .Required("clanLeader", &VotesViewSkin::_clanLeader)
            .Field("backgroundColored", &VotesViewSkin::_backgroundColored)
            .Field("foregroundColored", &VotesViewSkin::_foregroundColored)
            .Inject(&VotesViewSkin::Init);
    }

    // Relies on `Init` having supplied the repository. The colour lists may be empty, in which
    // case just the icon and the leader change.
    void SetClan(ClanType clan) {
        const ClanVisualSettings& looks = (*_clans)[clan];
        _clanIcon->SetSprite(looks.Icon);
        _clanIcon->SetColor(looks.TextColor);
        _clanLeader->SetSprite(looks.LeaderAvatar);
        for (const auto& graphic : _backgroundColored) graphic->SetColor(looks.BackgroundColor);
        for (const auto& graphic : _foregroundColored) graphic->SetColor(looks.ForegroundColor);
    }

private:
    void Init(const ClanVisualSettingsRepository& clans) { _clans = &clans; }

    Ref<Image> _clanIcon, _clanLeader;
    std::vector<Ref<Graphic>> _backgroundColored, _foregroundColored;
    // Borrowed through injection, and must outlive the skin.
    const ClanVisualSettingsRepository* _clans = nullptr;
};

} // namespace Vornhal::Votes::View
