/*
 * Chooses the ending from the session's score and loads it as a child of the end scene. Entering
 * starts the load but holds back its activation, until ShowCutscene lets it go.
 */
#include "App/Scenes/EndGameScene.h"

namespace Vornhal::App {

void EndScenesSettings::Describe(Type<EndScenesSettings>& type) {
    type.Required("win", &EndScenesSettings::_winScenes)
        .Required("lose", &EndScenesSettings::_loseScenes);
}

const std::string& EndScenesSettings::GetClanEndScene(ClanType clan, bool win) const {
    const auto& scenes = win ? _winScenes : _loseScenes;
    if (const auto found = scenes.find(clan); found != scenes.end()) return found->second;
    throw std::out_of_range(
        fmt::format("There's no end {} scene for clan: {}", win ? "Win" : "Lose", ToString(clan)));
}

bool EndGameScene::ShowCutscene() {
    if (_cutsceneLoading) _cutsceneLoading->AllowActivation = true;
    return _cutsceneLoading != nullptr;
}

void EndGameScene::OnEnter() {
    // Forgets the ending of an earlier game, so that ShowCutscene returns false until this entry's
    // load has handed over its operation.
    _cutsceneLoading = nullptr;
    const GameScore& score = _session.GameScore;
    RequestChildScene(_settings.GetClanEndScene(score.Clan, score.IsWin),
                      [this](const Operation& operation) {
                          _cutsceneLoading = operation;
                          // Without this the ending could appear over the result before the player
                          // asks for it.
                          operation->AllowActivation = false;
                      });
}

} // namespace Vornhal::App
