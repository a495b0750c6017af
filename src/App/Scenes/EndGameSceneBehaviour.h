#pragma once

#include "App/Scenes/ApplicationSceneBehaviour.h"
#include "App/Scenes/EndGameScene.h"
#include "Audio/Effects/SfxManager.h"
#include "Engine/Graphics/Camera.h"

namespace Vornhal::App {

/// Shows the result, then the clan's ending when the player asks for it, then the history.
class EndGameSceneBehaviour final : public ApplicationSceneBehaviour {
public:
    static void Describe(Type<EndGameSceneBehaviour>& type);

    void ShowCutscene();
    void ShowScore() { _historyScreen->SetActive(true); }

private:
    void Init(EndGameScene& scene, const Network::ApplicationSession& session,
              Audio::SfxManager& sfx, Audio::MusicManager& music);
    void Start() override;
    void OnDestroy() override;

    Ref<SceneObject> _gameEndCanvas;
    Ref<SceneObject> _historyScreen;
    EndGameScene* _scene = nullptr;
    const GameScore* _score = nullptr;
    Audio::SfxManager* _sfx = nullptr;
    Audio::MusicManager* _music = nullptr;
    Ref<Camera> _camera;
    Subscription _failedLoads;
};

/// In an ending: its sequence, or a button, calls `EndCutscene` when it is over.
class EndCutsceneBehaviour : public Component {
public:
    static void Describe(Type<EndCutsceneBehaviour>& type);

    void EndCutscene() { _endScene->ShowScore(); }

private:
    void Init(EndGameSceneBehaviour& endScene) { _endScene = endScene; }

    Ref<EndGameSceneBehaviour> _endScene;
};

/// In an ending: the ending is over when this is enabled.
class TimelineFinishedBehaviour final : public EndCutsceneBehaviour {
    void OnEnable() override { EndCutscene(); }
};

} // namespace Vornhal::App
