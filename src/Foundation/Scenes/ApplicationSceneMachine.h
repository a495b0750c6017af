#pragma once

#include "Foundation/Scenes/ApplicationScene.h"

namespace Vornhal {

/// Keeps one scene of the application loaded, with its children, and switches to the next.
class ApplicationSceneMachine {
public:
    using ScenePtr = std::shared_ptr<ApplicationScene>;

    /// Starts loading the first scene.
    ApplicationSceneMachine(std::vector<ScenePtr> scenes, ApplicationSceneId initialScene);

    /// Refused while another switch runs. A switch to the current scene loads it afresh.
    void SwitchScene(ApplicationSceneId target);

    /// A child lives until it is unloaded, or until the next switch.
    void LoadChildScene(const ScenePtr& scene);
    void UnloadChildScene(const ScenePtr& scene);

    /// Nothing while a switch runs.
    std::optional<ApplicationSceneId> CurrentScene() const;

private:
    void ContinueSwitch(ApplicationSceneId target);
    void FinishSwitch();

    std::vector<ScenePtr> _availableScenes;
    std::vector<ScenePtr> _childScenes;
    ScenePtr _currentScene;
    bool _switchInProgress = false;
    Subscription _switchStep;
    Subscriptions _sceneRequests;
};

} // namespace Vornhal
