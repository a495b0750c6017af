/*
 * Takes the final score from the session on enabling, gives it to each resource bar, orders the
 * bars and dresses the leader's picture in the clan's looks.
 */
#include "Screens/EndGame/GameScoreUI.h"

namespace Vornhal::UI {

void GameScoreUI::Describe(Type<GameScoreUI>& type) {
    type.Required("scoreBars", &GameScoreUI::_scoreBars)
        .Required("leaderImage", &GameScoreUI::_leaderImage)
        .Required("leaderBanner", &GameScoreUI::_leaderBanner)
        .Required("gloomyFaces", &GameScoreUI::_gloomyFaces)
        .Inject(&GameScoreUI::Init);
}

void GameScoreUI::Init(const Network::ApplicationSession& session,
                       const ClanVisualSettingsRepository& clans) {
    _score = &session.GameScore;
    _clans = &clans;
}

void GameScoreUI::OnEnable() {
    const auto hasWon = [this](const auto& bar) {
        return _score->IsWin && bar->Clan() == _score->Clan;
    };
    for (const auto& bar : _scoreBars) bar->SetScore(_score->Resources);
    // The pair compares the win flag before the score, so a winner with 40 stands above a clan
    // with 55. Scores must be set first because the sort reads them, and equal bars keep their
    // order.
    std::ranges::stable_sort(_scoreBars, std::greater(),
                             [&](const auto& bar) { return std::pair(hasWon(bar), bar->Score()); });
    for (const auto& bar : _scoreBars) {
        // Moving each bar to the end in turn leaves the siblings in sorted order.
        bar->Owner().SetAsLastSibling();
        if (hasWon(bar)) bar->EnableCrown();
    }
    const ClanVisualSettings& looks = (*_clans)[_score->Clan];
    _leaderBanner->SetColor(looks.BackgroundColor);
    _leaderImage->SetSprite(looks.LeaderAvatar);
    for (const auto& [clan, face] : _gloomyFaces)
        face->SetActive(!_score->IsWin && clan == _score->Clan);
}

} // namespace Vornhal::UI
