/*
 * Fills the end screen from the session's game score each time it is enabled. The clan and the win
 * flag in that score choose what is shown: localized texts, indicator, leader picture, gloomy face
 * and skin.
 */
#include "Screens/EndGame/EndGameUI.h"

#include "Engine/Core/Log.h"

namespace Vornhal::EndGame {

void EndGameUI::Describe(Type<EndGameUI>& type) {
    type.Base<UiView>()
        .Required("titleText", &EndGameUI::_titleText)
        .Required("reasonText", &EndGameUI::_reasonText)
        .Required("bodyText", &EndGameUI::_bodyText)
        .Required("leaderImage", &EndGameUI::_leaderImage)
        .Required("gloomyFaces", &EndGameUI::_gloomyFaces)
        .Required("skin", &EndGameUI::_skin)
        .Required("loseIndicator", &EndGameUI::_loseIndicator)
        .Required("winIndicator", &EndGameUI::_winIndicator)
        .Inject(&EndGameUI::Init);
}

void EndGameUI::Init(const ClanVisualSettingsRepository& clanVisuals,
                     const LocalizationManager& localization,
                     const Network::ApplicationSession& session) {
    _clanVisuals = &clanVisuals;
    _localization = &localization;
    // Points at the session's score, so OnEnable reads the values as they are then, and the
    // session must outlive this screen.
    _score = &session.GameScore;
}

void EndGameUI::OnEnable() {
    const std::string clan = ToString(_score->Clan);
    const std::string outcome = _score->IsWin ? "victory" : "gameOver";
    _titleText->SetText(_localization->Localize({"menu", outcome}));
    // A win looks up "menu.victory.reason" and a loss "menu.gameOver.reason", with the clan's name
    // passed as an argument.
    _reasonText->SetText(_localization->Localize("menu." + outcome + ".reason", clan));
    _bodyText->SetText(_localization->Localize({"gameEnd", clan, outcome}));
    (_score->IsWin ? _winIndicator : _loseIndicator)->SetActive(true);

    const ClanVisualSettings& settings = (*_clanVisuals)[_score->Clan];
    _leaderImage->SetSprite(settings.LeaderAvatar);
    _gloomyFaces.at(_score->Clan)->SetActive(!_score->IsWin);
    _skin->SetClan(settings);
}

} // namespace Vornhal::EndGame
