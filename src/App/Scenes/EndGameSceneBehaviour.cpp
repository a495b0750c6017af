/*
 * Leads the player from the result, through the clan's ending, to the history. Start shows the
 * result, ShowCutscene releases the ending that EndGameScene has been holding, and the ending
 * calls back through EndCutsceneBehaviour to bring up the history.
 */
#include "App/Scenes/EndGameSceneBehaviour.h"

namespace Vornhal::App {

void EndGameSceneBehaviour::Describe(Type<EndGameSceneBehaviour>& type) {
    type.Base<ApplicationSceneBehaviour>()
        .Required("gameEndCanvas", &EndGameSceneBehaviour::_gameEndCanvas)
        .Required("historyScreen", &EndGameSceneBehaviour::_historyScreen)
        .Method("ShowCutscene", &EndGameSceneBehaviour::ShowCutscene)
        .Inject(&EndGameSceneBehaviour::Init);
}

void EndGameSceneBehaviour::ShowCutscene() {
    _gameEndCanvas->SetActive(false);
    // Without an ending, or with one that is broken, the player still gets on to the history.
    if (!_scene->ShowCutscene()) return ShowScore();
    _failedLoads =
        Use<SceneManager>().LoadFailed.Subscribe(this, &EndGameSceneBehaviour::ShowScore);
    _music->PlayClanEnd(_score->Clan, _score->IsWin);
    // Kept in a field because OnDestroy has to switch the same camera on again. There may be no
    // current camera, hence the test.
    _camera = Camera::Current();
    if (_camera) _camera->Owner().SetActive(false);
}

void EndGameSceneBehaviour::Init(EndGameScene& scene, const Network::ApplicationSession& session,
                                 Audio::SfxManager& sfx, Audio::MusicManager& music) {
    _scene = &scene;
    // Points into the session and is not a copy, so the session must outlive this component.
    _score = &session.GameScore;
    _sfx = &sfx;
    _music = &music;
}

void EndGameSceneBehaviour::Start() {
    _historyScreen->SetActive(false);
    _gameEndCanvas->SetActive(true);
    _score->IsWin ? _sfx->PlayWinSound() : _sfx->PlayLoseSound();
}

void EndGameSceneBehaviour::OnDestroy() {
    // The field is set in ShowCutscene alone, so a scene left without an ending has nothing to
    // restore.
    if (_camera) _camera->Owner().SetActive(true);
}

void EndCutsceneBehaviour::Describe(Type<EndCutsceneBehaviour>& type) {
    // Init receives the end scene's behaviour, which EndGameInstaller binds for the endings loaded
    // inside that scene.
    type.Method("EndCutscene", &EndCutsceneBehaviour::EndCutscene)
        .Inject(&EndCutsceneBehaviour::Init);
}

} // namespace Vornhal::App
